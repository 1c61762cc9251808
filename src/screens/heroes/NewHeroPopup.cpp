/*
 * Pops the hero's picture up from nothing and holds the close button back until it is done. A tap
 * then runs the callback, brings the page bar back and closes the popup.
 */
#include "screens/heroes/NewHeroPopup.h"

#include "engine/tween/Tweens.h"
#include "screens/home/HomePageManager.h"

namespace Games::Scripts::UI::Popups {
namespace {

constexpr float POP_IN_TIME = 0.5F;

} // namespace

void NewHeroPopup::OnOpen()
{
    UIPopup::OnOpen();
    HomePageManager::Instance().Hide();

    closeButton->SetInteractable(false);
    // A pop-in still running from before would otherwise enable the button too early.
    _popIn.Kill();
    heroIcon->Object().SetLocalScale(0);
    _popIn = Tweens::Scale(heroIcon->Object(), 1, POP_IN_TIME).SetEase(Ease::OutBack).Unscaled();
    _popIn.OnComplete([this] { closeButton->SetInteractable(true); });
}

void NewHeroPopup::SetUp(Sprite sprite, Callback onComplete)
{
    heroIcon->sprite = sprite;
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener(this, [this, onComplete = std::move(onComplete)] {
        InvokeIfSet(onComplete);
        OnCloseButton();
    });
}

void NewHeroPopup::OnCloseButton()
{
    HomePageManager::Instance().Show();
    Close();
}

} // namespace Games::Scripts::UI::Popups
