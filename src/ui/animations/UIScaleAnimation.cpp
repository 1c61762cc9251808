/*
 * Builds both plays on the sequence that the base has just begun, after putting scale and alpha at
 * their starting values. With the default sizes, opening goes from 0.7 to 1.05 and settles at 1,
 * while closing swells to 1.05 and shrinks to 0.8 as it fades.
 */
#include "ui/animations/UIScaleAnimation.h"

#include "engine/canvas/CanvasTweens.h"

namespace Games::Scripts::UI {
namespace {

// A closing view has faded away a little before it is as small as it began.
constexpr float CLOSED_EXTRA_SIZE = 0.1F;

} // namespace

IAnimation& UIScaleAnimation::OnStart()
{
    UIBaseAnimation::OnStart();
    Prepare(true);
    mainSequence.Append(ScaleTo(middleSize, firstTime))
        .Join(Tweens::Fade(*canvasGroup, 1, firstTime))
        .Append(ScaleTo(endSize, secondTime));
    return *this;
}

IAnimation& UIScaleAnimation::OnReverse()
{
    UIBaseAnimation::OnReverse();
    Prepare(false);
    mainSequence.Append(ScaleTo(middleSize, secondTime))
        .Append(ScaleTo(startSize + CLOSED_EXTRA_SIZE, firstTime))
        .Join(Tweens::Fade(*canvasGroup, 0, firstTime));
    return *this;
}

void UIScaleAnimation::Prepare(bool isOpening) const
{
    content->Object().SetLocalScale(isOpening ? startSize : endSize);
    canvasGroup->SetAlpha(isOpening ? 0 : 1);
    canvasGroup->SetInteractable(isOpening);
    // Set on every play, since each one has a new sequence. This must therefore come after the
    // base's call.
    mainSequence.SetClock(ignoreTimeScale ? Clock::Unscaled : Clock::Scaled);
}

Tween UIScaleAnimation::ScaleTo(float size, float duration) const
{
    return Tweens::Scale(content->Object(), size, duration);
}

} // namespace Games::Scripts::UI
