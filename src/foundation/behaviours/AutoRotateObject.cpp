/*
 * Runs one endless linear tween per enabling and kills the previous one first, so two never turn
 * the object together.
 */
#include "foundation/behaviours/AutoRotateObject.h"

#include "engine/tween/Tweens.h"

namespace Games::Scripts {

namespace {

constexpr float FULL_TURN = 360;

} // namespace

void AutoRotateObject::WhenEnabled()
{
    _rotateSeq.Kill();
    // Clockwise is a negative angle about z.
    _rotateSeq = Tweens::LocalRotateBy(*rotateTrns, {0, 0, isClockwise ? -FULL_TURN : FULL_TURN}, rotateTime)
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::FOREVER)
                     .SetClock(isIgnoreTimeScale ? Clock::Unscaled : Clock::Scaled);
}

} // namespace Games::Scripts
