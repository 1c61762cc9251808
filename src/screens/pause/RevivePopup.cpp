/*
 * Both buttons end in `Close`, but each changes the battle first: one sends the revive signal, the
 * other ends the battle and asks for the result. Opening takes a hold on the battle and closing
 * releases it, so the two must stay paired. `InitData` has to run before the player can give up,
 * as it adds that button's listener.
 */
#include "screens/pause/RevivePopup.h"

#include "battle/control/BattleController.h"
#include "battle/control/BattlePause.h"
#include "data/signals/GameSignal.h"
#include "screens/result/ResultBattlePopup.h"

namespace Games::Scripts::UI::Popups {

using namespace Core::Battle;

void RevivePopup::WhenStarted()
{
    RewardBtn->onClick.AddListener(this, &RevivePopup::OnClickRewardBtn);
}

void RevivePopup::InitData(int level, float percentage)
{
    // Without this, a second call would leave the old listener in place, and one tap would give up
    // twice, once with the old numbers.
    ContinueBtn->onClick.RemoveAllListeners();
    ContinueBtn->onClick.AddListener(this, [this, level, percentage] { GiveUp(level, percentage); });
}

void RevivePopup::OnOpen()
{
    BattlePause::Hold(PauseReason::Revive);
    // Closing switched them off, so a popup that opens again needs them back.
    SetButtonsInteractable(true);
    UIPopup::OnOpen();
}

void RevivePopup::OnClose(Callback onComplete)
{
    BattlePause::Release(PauseReason::Revive);
    // Off before the view closes, so that a second tap can't add the other choice to the first.
    SetButtonsInteractable(false);
    UIPopup::OnClose(std::move(onComplete));
}

void RevivePopup::OnClickRewardBtn()
{
    // Sent before `Close` releases the hold, so that the revival comes before the battle moves on.
    GameSignal::Battle::OnRevive.Dispatch();
    Close();
}

void RevivePopup::GiveUp(int level, float percentage)
{
    // The battle is marked as ended while the hold is still on, so it doesn't run on as an open
    // one after `Close`.
    BattleController::SetStateBattle(BattleState::EndBattle);
    ResultBattlePopup::OpenViewAsync(
        [level, percentage](ResultBattlePopup& result) { result.InitLoseResult(level, percentage); });
    Close();
}

void RevivePopup::SetButtonsInteractable(bool interactable) const
{
    ContinueBtn->SetInteractable(interactable);
    RewardBtn->SetInteractable(interactable);
}

} // namespace Games::Scripts::UI::Popups
