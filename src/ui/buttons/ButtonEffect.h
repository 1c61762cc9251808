// Makes its object swell and settle each time it is pressed.
#pragma once

#include "engine/input/PointerReceivers.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class ButtonEffect final : public Component, public IPointerDownReceiver {
public:
    void OnPointerDown(const PointerEvent& event) override;

    // How far it swells past the scale that the builder left the object at.
    float scaleValue = 0.1F;
    float scaleTime = 0.2F;
    float easingTime = 0.05F;
    Ease ease = Ease::Linear;
    // Both are derived when it is created.
    float baseScale = 1;
    float maxScale = 1;

private:
    void WhenCreated() override;

    Sequence _btnSequence;
};

} // namespace Games::Scripts::UI
