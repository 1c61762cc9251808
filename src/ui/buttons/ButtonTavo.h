// The game's usual button: it clicks when pressed, and holds another scale for as long as the press lasts.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI::ButtonTavo {

class CustomButton final : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // At rest, and while pressed.
    float baseScale = 1;
    float maxScale = 1;
    // Into the press, and out of it.
    float scaleTime = 0.2F;
    float easingTime = 0.05F;
    Ease ease = Ease::Linear;
    Clock clock = Clock::Scaled;

private:
    void PlayClickSound() const;
    void ScaleTo(float scale, float duration);

    Tween _btnTween;
    bool _isScaledByPress = false;
};

} // namespace Games::Scripts::UI::ButtonTavo
