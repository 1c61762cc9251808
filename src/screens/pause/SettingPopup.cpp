/*
 * The request goes through `BattlePause`, which is handed the step that opens the popup. From
 * opening to closing the popup holds the battle under its own reason. The toggles write straight
 * to the settings, and each opening through `Request` reads them back into the buttons. A check in
 * each frame closes the popup once the battle has ended.
 */
#include "screens/pause/SettingPopup.h"

#include "battle/control/BattleController.h"
#include "battle/control/BattlePause.h"
#include "data/settings/GameSettingsModel.h"
#include "data/signals/GameSignal.h"

namespace Games::Scripts::UI::Popups {

using namespace Core::Battle;

namespace {

// The button is set from the value read back, so it shows what the setting holds and not what the
// tap asked for.
void Toggle(Model::BooleanVar& setting, CustomSelectButton& toggle)
{
    setting.SetValue(!setting.Value());
    toggle.SetIsSelect(setting.Value());
}

} // namespace

void SettingPopup::Request()
{
    // The toggles are filled as part of the opening, since the settings may have changed since the
    // popup was last seen.
    BattlePause::Request(PauseReason::Settings, [] { OpenViewAsync([](SettingPopup& popup) { popup.ShowViews(); }); });
}

void SettingPopup::WhenStarted()
{
    musicBtn->onClick.AddListener(this, &SettingPopup::OnChangeMusic);
    soundBtn->onClick.AddListener(this, &SettingPopup::OnChangeSound);
    btnClose->onClick.AddListener(this, &SettingPopup::OnCloseClick);
    btnResume->onClick.AddListener(this, &SettingPopup::OnCloseClick);
    btnEndGame->onClick.AddListener(this, &SettingPopup::OnEndGameClick);
}

void SettingPopup::Update()
{
    // The frame of the tap still runs, and the castle may fall for good in it, even before this popup has loaded.
    if (IsOpen() && BattleController::StateBattle() == BattleState::EndBattle) {
        Close();
    }
}

void SettingPopup::OnOpen()
{
    BattlePause::Hold(PauseReason::Settings);
    UIPopup::OnOpen();
}

void SettingPopup::OnClose(Callback onComplete)
{
    // The reason must be the one given in `OnOpen`, or the hold taken there would stay.
    BattlePause::Release(PauseReason::Settings);
    UIPopup::OnClose(std::move(onComplete));
}

void SettingPopup::ShowViews() const
{
    auto& settings = Model::GameSettingsModel::Instance();
    musicBtn->SetIsSelect(settings.IsMusicOn.Value());
    soundBtn->SetIsSelect(settings.IsSoundOn.Value());
}

void SettingPopup::OnChangeMusic() const
{
    Toggle(Model::GameSettingsModel::Instance().IsMusicOn, *musicBtn);
}

void SettingPopup::OnChangeSound() const
{
    Toggle(Model::GameSettingsModel::Instance().IsSoundOn, *soundBtn);
}

void SettingPopup::OnEndGameClick()
{
    // Taps come before `Update`: a battle that was lost in the last frame keeps its result.
    if (BattleController::StateBattle() != BattleState::EndBattle) {
        // Ended before the game goes home, so that listeners of the next signal find the battle
        // over. That signal also brings back the page bar, through
        // `HomePageManager::OnChangeGameSate`.
        BattleController::SetStateBattle(BattleState::EndBattle);
        GameSignal::OnChangeGameSate.Dispatch(GameState::Home);
    }
    // Also reached when the battle had already ended, so the hold is released either way.
    Close();
}

} // namespace Games::Scripts::UI::Popups
