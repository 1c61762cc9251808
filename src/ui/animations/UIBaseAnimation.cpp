/*
 * Sets pointer input before the play begins, so a closing view ignores taps throughout its way
 * out.
 */
#include "ui/animations/UIBaseAnimation.h"

namespace Games::Scripts::UI {

IAnimation& UIBaseAnimation::OnStart()
{
    canvasGroup->SetReceivesPointer(true);
    return UIDefaultAnimation::OnStart();
}

IAnimation& UIBaseAnimation::OnReverse()
{
    canvasGroup->SetReceivesPointer(false);
    return UIDefaultAnimation::OnReverse();
}

} // namespace Games::Scripts::UI
