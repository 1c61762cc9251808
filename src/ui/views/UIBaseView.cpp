/*
 * Gives a view its animation and its group on creation, then runs the animation forwards to open
 * and backwards to close.
 */
#include "ui/views/UIBaseView.h"

#include "ui/animations/UIDefaultAnimation.h"

namespace Games::Scripts::UI {

void UIBaseView::WhenCreated()
{
    anim = Object().Find<IAnimation>();
    if (!anim) {
        anim = Object().Add<UIDefaultAnimation>();
    }
    canvasGroup = Object().GetOrAdd<UiGroup>();
}

void UIBaseView::OnOpen()
{
    anim->OnStop().OnStart();
}

void UIBaseView::OnClose(Callback onComplete)
{
    // The object is switched off before the callback runs, so a callback that brings the view to
    // the front leaves it active.
    anim->OnStop().OnReverse().SetReverseCompleteCallBack([this, onComplete = std::move(onComplete)] {
        Object().SetActive(false);
        InvokeIfSet(onComplete);
    });
}

void UIBaseView::BringToFront() const
{
    Object().SetActive(true);
    Object().SetAsLastSibling();
}

} // namespace Games::Scripts::UI
