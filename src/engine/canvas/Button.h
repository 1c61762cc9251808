// A control that is tapped. Its whole rectangle takes the tap; its look is whatever graphics it and its children carry.
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/input/PointerReceivers.h"
#include "engine/signal/Signal.h"

namespace Engine {

class Image;

class Button : public CanvasComponent, public IPointerDownReceiver, public IPointerUpReceiver, public IClickReceiver {
public:
    Signal<> onClick;
    // For a disabled look. It follows the button's own switch, not the groups above it.
    Signal<bool> onInteractableChanged;

    // The touch area reaches this far past each edge, and further if it is still smaller than `minTouchSize`. It never
    // takes a tap from a neighbouring button's own rectangle.
    Vector2 touchPadding{0};
    Vector2 minTouchSize{0};

    // Its own switch. `AcceptsClicks` also asks the groups above it.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    bool AcceptsClicks() const override;

    bool IsPressed() const { return _isPressed; }
    Rect TouchArea() const;
    // The image on the same object, if there is one.
    Image* Background() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    bool _isInteractable = true;
    bool _isPressed = false;
};

} // namespace Engine
