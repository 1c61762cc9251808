/*
 * Listeners here have two lifetimes: the settings button is bound from creation to destruction,
 * the battle's signals from opening to closing. While the screen is open, a new wave rewrites the
 * counter, and the upgrade signals hide the settings button or check whether it may come back.
 * Opening has to write the first values itself.
 */
#include "screens/hud/GameplayScreen.h"

#include "battle/control/BattlePause.h"
#include "data/campaign/SOCampaign.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "screens/hud/WaveText.h"
#include "screens/pause/SettingPopup.h"

namespace Games::Scripts::UI {

using namespace Core::Battle;

void GameplayScreen::WhenCreated()
{
    UIView::WhenCreated();
    BindButtons();
}

void GameplayScreen::WhenDestroyed()
{
    UnbindButtons();
    // Covers a screen that is destroyed while it is still open.
    UnbindSignals();
}

void GameplayScreen::OnOpen()
{
    UIView::OnOpen();
    BindSignals();
    // Written as wave 1 of the current level's total, not read from the battle. Later waves come
    // from the battle itself.
    waveTxt->SetText(WaveText(1, SOCampaign::Instance()->GetTotalWave(PlayerModel::ProgressData().CurrentLevel)));
    // The first hero choice has opened before the cover lets this screen in.
    RefreshSettingButton();
}

void GameplayScreen::OnClose(Callback onComplete)
{
    // Comes before the base class closes the view, so that no signal reaches a screen on its way
    // out.
    UnbindSignals();
    UIView::OnClose(std::move(onComplete));
}

void GameplayScreen::BindButtons()
{
    openSettingBtn->onClick.AddListener(this, OnClickOpenSettingBtn);
}

void GameplayScreen::UnbindButtons() const
{
    // The button may have been destroyed before the screen.
    if (openSettingBtn) {
        openSettingBtn->onClick.RemoveAllListeners();
    }
}

void GameplayScreen::BindSignals()
{
    // Opening twice without a close in between would otherwise add each listener a second time.
    UnbindSignals();
    _listening.Add(GameSignal::Battle::OnStartBattle, this, &GameplayScreen::OnStartBattle);
    _listening.Add(GameSignal::Battle::OnBeginStartBattle, this, &GameplayScreen::OnBeginStartBattle);
    _listening.Add(GameSignal::Battle::OnNewWave, this, &GameplayScreen::OnNewWave);
    _listening.Add(GameSignal::Upgrade::OnSelectingUpgrade, this, &GameplayScreen::OnSelectingUpgrade);
    _listening.Add(GameSignal::Upgrade::OnDoneUpgrade, this, &GameplayScreen::OnDoneUpgrade);
}

void GameplayScreen::RefreshWave() const
{
    waveTxt->SetText(CurrentWaveText());
}

void GameplayScreen::OnSelectingUpgrade() const
{
    openSettingBtn->Object().SetActive(false);
}

void GameplayScreen::RefreshSettingButton() const
{
    // The end of one choice may already have opened the next.
    openSettingBtn->Object().SetActive(!BattlePause::IsHeld(PauseReason::Upgrade));
}

void GameplayScreen::OnClickOpenSettingBtn()
{
    Popups::SettingPopup::Request();
}

} // namespace Games::Scripts::UI
