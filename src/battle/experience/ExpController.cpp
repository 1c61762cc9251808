/*
 * Turns kills into experience and experience into upgrade offers. A kill adds to the running sum,
 * and a sum that reaches the requirement pays for one level and opens an offer; the signal that
 * the choice is done leads back to the same check. What is left over after a level therefore
 * carries on to the next, and the bar is told of the new figures through a signal.
 */
#include "battle/experience/ExpController.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"
#include "battle/control/BattlePause.h"
#include "battle/upgrades/UpgradePopup.h"
#include "data/Prelude.h"
#include "data/campaign/SOExpData.h"
#include "data/signals/GameSignal.h"

namespace Games::Scripts::Core::Battle {

void ExpController::WhenStarted()
{
    _expData = SOExpData::Instance();
    GameSignal::Battle::OnStartBattle.AddListener(this, &ExpController::OnStartBattle);
    GameSignal::Battle::OnCharacterDead.AddListener(this, &ExpController::OnReceiveExp);
    GameSignal::Upgrade::OnDoneUpgrade.AddListener(this, &ExpController::OnSelectUpgrade);
}

void ExpController::OnStartBattle()
{
    _currentLevel = 1;
    _currentExp = 0;
    _expRequired = _expData->GetExperienceForLevel(_currentLevel);
    _expReceiveBlocked = false;
    GameSignal::UI::OnExpChange.Dispatch(_currentExp, _expRequired);
}

void ExpController::OnReceiveExp(BaseCharacter& character)
{
    if (_expReceiveBlocked) {
        return;
    }
    _currentExp += character.CharacterStats().ValueOf(CharacterStatType::Exp);
    // A kill after the end of the battle still adds to the sum, but neither gains a level nor
    // moves the bar.
    if (BattleController::StateBattle() != BattleState::EndBattle) {
        CheckLevelUp();
    }
}

void ExpController::CheckLevelUp()
{
    if (_currentExp >= _expRequired && !BattlePause::IsHeld(PauseReason::Upgrade)) {
        // Only the price of the level is taken: 25 gathered against 10 required leaves 15, which
        // is held against the next requirement once the choice is done.
        _currentExp -= _expRequired;
        _expRequired = _expData->GetExperienceForLevel(++_currentLevel);
        UpgradePopup::Offer(&UpgradePopup::GenerateUpgradeCard);
    }
    GameSignal::UI::OnExpChange.Dispatch(_currentExp, _expRequired);
}

void ExpController::OnSelectUpgrade()
{
    // The release must come first, since the check takes no level while this pause is held.
    BattlePause::Release(PauseReason::Upgrade);
    CheckLevelUp();
}

} // namespace Games::Scripts::Core::Battle
