// A button that repeats while it is held. A short tap fires once, on release; a hold fires only its repeats. Add it
// after the image.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/input/PointerReceivers.h"
#include "engine/signal/Signal.h"
#include "foundation/Prelude.h"

#include <array>

namespace Games::Scripts::UI {

class CustomHoldButton final : public Component,
                               public IClickReceiver,
                               public IPointerDownReceiver,
                               public IPointerUpReceiver {
public:
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool value);
    Signal<>& OnClick() { return onClick; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    Signal<> onClick;

    Handle<Image> btnIm;
    // In both pairs the interactable look comes first.
    bool isUseSprite = false;
    std::array<Sprite, 2> btnSprites;
    bool isUseColor = false;
    std::array<Color, 2> btnColors;
    // Scaled seconds before each repeat.
    float timeCdCallClick2 = 0.25F;
    bool isInteractable = true;

private:
    void WhenAttached() override { btnIm = Object().Find<Image>(); }
    void WhenEnabled() override;

    Routine IEHold();
    void Dispatch();

    bool _isPointerDown = false;
    // Whether this press has fired yet.
    bool _isUpgraded = false;
    RoutineHandle _holdCt;
};

} // namespace Games::Scripts::UI
