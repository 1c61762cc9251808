/*
 * Measures the resting scale once, at creation, so that quick presses, each replacing the last
 * bounce, still settle at the same size.
 */
#include "ui/buttons/ButtonEffect.h"

#include "ui/buttons/Bounce.h"

namespace Games::Scripts::UI {

void ButtonEffect::WhenCreated()
{
    baseScale = Object().LocalScale().x;
    maxScale = baseScale + scaleValue;
}

void ButtonEffect::OnPointerDown(const PointerEvent& /*event*/)
{
    _btnSequence.Kill();
    _btnSequence = Bounce(Object(), {maxScale, scaleTime}, {baseScale, easingTime}, ease);
}

} // namespace Games::Scripts::UI
