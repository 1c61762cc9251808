/*
 * Sets the starting alpha outright and appends one fade to the new sequence, so a play that
 * interrupts another jumps to its own start.
 */
#include "ui/animations/UIFadeAnimation.h"

#include "engine/canvas/CanvasTweens.h"

namespace Games::Scripts::UI {

IAnimation& UIFadeAnimation::OnStart()
{
    UIDefaultAnimation::OnStart();
    return Fade(0, 1);
}

IAnimation& UIFadeAnimation::OnReverse()
{
    UIDefaultAnimation::OnReverse();
    return Fade(1, 0);
}

IAnimation& UIFadeAnimation::Fade(float from, float to)
{
    canvasGroup->SetAlpha(from);
    mainSequence.Append(Tweens::Fade(*canvasGroup, to, fadeTime));
    return *this;
}

} // namespace Games::Scripts::UI
