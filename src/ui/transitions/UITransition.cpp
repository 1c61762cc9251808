/*
 * Sweeps the material's progress from 1 to 0, runs the load callback and waits for the check, then
 * sweeps back to 1 and hides the image.
 */
#include "ui/transitions/UITransition.h"

namespace Games::Scripts::UI {

void UITransition::Transition(Callback loadCallBack, Predicate checkLoadComplete)
{
    rawIm->SetActive(true);
    StartRoutine(
        TickProgressPropertyInMaterial(transitionDuration, std::move(loadCallBack), std::move(checkLoadComplete)));
}

float UITransition::DeltaTime() const
{
    return Time::DeltaTime(useUnscaledDeltaTime ? Clock::Unscaled : Clock::Scaled);
}

Routine UITransition::TickProgressPropertyInMaterial(float duration, Callback loadCallBack, Predicate checkLoadComplete)
{
    co_await IESweep(1, 0, duration);
    InvokeIfSet(loadCallBack);
    co_await Until(checkLoadComplete);
    co_await IESweep(0, 1, duration);
    rawIm->SetActive(false);
}

Routine UITransition::IESweep(float start, float end, float duration) const
{
    // A duration of 0 skips the loop, so nothing is divided by it.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += DeltaTime();
        const float share = elapsed / duration;
        // The square gives a slow start: halfway in time, 0.5 becomes 0.25, so a sweep from 1 to 0
        // stands at 0.75. The cap stops the last frame from overshooting.
        material->SetFloat(_Progress, Lerp(start, end, std::min(share * share, 1.0F)));
        co_await NextFrame();
    }
}

} // namespace Games::Scripts::UI
