/*
 * Keeps a button's switch and pressed state, and passes clicks on to its listeners. `OnClick` does
 * not check `AcceptsClicks` itself.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/UiGroup.h"

namespace Engine {

void Button::SetInteractable(bool interactable)
{
    // The new value is stored before the signal goes out, so listeners already read it; setting
    // the same value again is silent.
    if (std::exchange(_isInteractable, interactable) != interactable) {
        onInteractableChanged.Dispatch(interactable);
    }
}

bool Button::AcceptsClicks() const
{
    return _isInteractable && UiGroup::AllowsInteraction(Object());
}

Rect Button::TouchArea() const
{
    const Rect rect = Rectangle().LocalRect();
    // A 40 by 100 rectangle with a minimum of 80 each way falls short by 20 and -10 on each side;
    // with a padding of 8 it reaches out 20 and 8.
    const Vector2 shortfall = (minTouchSize - rect.Size()) / 2.0F;
    const Vector2 reach(std::max(touchPadding.x, shortfall.x), std::max(touchPadding.y, shortfall.y));
    return {rect.min - reach, rect.max + reach};
}

Image* Button::Background() const
{
    return Object().Find<Image>();
}

void Button::OnPointerDown(const PointerEvent& /*event*/)
{
    _isPressed = true;
}

void Button::OnPointerUp(const PointerEvent& /*event*/)
{
    _isPressed = false;
}

void Button::OnClick(const PointerEvent& /*event*/)
{
    onClick.Dispatch();
}

} // namespace Engine
