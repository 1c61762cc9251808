/*
 * Drives a battle as a chain of signals: SetStateBattle stores the new state and dispatches its
 * signal, and the handlers registered in WhenEnabled do the work. A begin request resets the
 * counters and enters StartBattle, which clears the field and spawns the castle; a hero choice
 * then enters Fighting, which starts the spawning. An enemy's death runs CheckWin, and the
 * castle's death leads to a revive offer or a loss. Win and loss both pass through EndBattle,
 * which drops pending routines and pauses and clears the field.
 */
#include "battle/control/BattleController.h"

#include "battle/castle/BaseCastle.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattlePause.h"
#include "battle/control/BattleScreens.h"
#include "battle/control/BattleSetup.h"
#include "battle/control/GameController.h"
#include "battle/experience/ExpController.h"
#include "battle/spawning/SpawnCharacterInBattle.h"
#include "battle/states/FsmUpdateManagerJob.h"
#include "data/campaign/SOCampaign.h"
#include "data/campaign/SOThemesData.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "engine/animation/AnimationStateMachine.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/logging/LogConsole.h"

namespace Games::Scripts::Core::Battle {
namespace {

// Lets the last enemy be seen to fall before the result covers the field.
constexpr float WIN_DELAY = 0.5F;

// Handed to the screens as a function, so the score is worked out when a screen calls it and not
// when the screen is requested.
BattleScore ReadScore()
{
    return BattleController::Instance().Score();
}

} // namespace

void BattleController::SetStateBattle(BattleState state)
{
    BattleController& battle = Instance();
    // Stored before the dispatch, so handlers that ask for the state see the new one. BattlePause
    // also relies on this to refuse requests once the battle has ended.
    battle._stateBattle = state;
    switch (state) {
    case BattleState::StartBattle:
        battle._revived = false;
        // Comes before the signal, so that a win delay or pause left from the last battle cannot
        // reach into the new one.
        battle.DropWhatIsPending();
        GameSignal::Battle::OnStartBattle.Dispatch();
        break;
    case BattleState::Fighting: GameSignal::Battle::OnStartFight.Dispatch(); break;
    case BattleState::EndBattle:
        battle.DropWhatIsPending();
        GameSignal::Battle::OnEndBattle.Dispatch();
        break;
    case BattleState::None:
    case BattleState::EndFight: break;
    }
}

BaseCastle* BattleController::PlayerCastle()
{
    const Handle<SpawnCharacterInBattle>& spawner = Instance().spawnObjInBattle;
    return spawner ? spawner->PlayerCastle() : nullptr;
}

// Needs the handle to be set, since it is dereferenced without a test; PlayerCastle returns null
// in that case instead.
SpawnCharacterInBattle& BattleController::SpawnObjInBattle()
{
    return *Instance().spawnObjInBattle;
}

BattleScore BattleController::Score() const
{
    const int total = SOCampaign::Instance()->GetTotalEnemyByChapter(_currentLevelPlaying);
    // With 30 of 40 enemies slain the share is 0.75. A level without enemies gives 0 instead of a
    // division by zero.
    return {_currentLevelPlaying, total > 0 ? static_cast<float>(_slayedMonster) / static_cast<float>(total) : 0};
}

void BattleController::Init()
{
    SetStateBattle(BattleState::None);
}

void BattleController::WhenEnabled()
{
    _listening.Add(GameSignal::Battle::OnBeginStartBattle, this, &BattleController::OnBeginStartBattle);
    _listening.Add(GameSignal::Battle::OnStartBattle, this, &BattleController::OnStartBattle);
    _listening.Add(GameSignal::Battle::OnStartFight, this, &BattleController::OnStartFight);
    _listening.Add(GameSignal::Battle::OnEndBattle, this, &BattleController::OnEndBattle);
    _listening.Add(GameSignal::Battle::OnCastleDead, this, &BattleController::OnCastleDead);
    _listening.Add(GameSignal::Battle::OnCharacterDead, this, &BattleController::OnCharacterDead);
    _listening.Add(GameSignal::Upgrade::SelectNewHero, this, &BattleController::OnSelectNewHero);
    _listening.Add(GameSignal::Battle::OnEndWave, this, &BattleController::OnEndWave);
    _listening.Add(GameSignal::Battle::OnRevive, this, &BattleController::OnRevive);
}

void BattleController::WhenDisabled()
{
    _listening.RemoveAll();
    // Lifts the blocks on spawning and experience, which a cut-off effect would otherwise leave in
    // place.
    StopReviveEffect();
}

void BattleController::OnBeginStartBattle(int level)
{
    _currentLevelPlaying = level;
    _currentWave = 1;
    _totalWave = SOCampaign::Instance()->GetTotalWave(level);
    GameController::Instance().ChangeThemeBG(SOThemesData::Instance()->currentThemeData()->themeMaterial);
    _slayedMonster = 0;
    // Comes last, so that listeners to the start signal find the level, wave counters and kill
    // count already set.
    SetStateBattle(BattleState::StartBattle);
}

void BattleController::OnStartBattle()
{
    // What ended the last battle may have left an effect behind after the field was cleared.
    ClearField();
    // Must follow ClearField, which despawns the player's castle.
    spawnObjInBattle->SpawnPlayerCastle();
}

void BattleController::OnSelectNewHero(int /*heroId*/)
{
    // The signal can come again during the fight. Without this test a later choice would dispatch
    // the start of the fight again and start another spawn.
    if (_stateBattle != BattleState::Fighting) {
        LogConsole::LogInfo(*this, "Start Fight");
        SetStateBattle(BattleState::Fighting);
    }
}

void BattleController::OnStartFight()
{
    GameExtension::Show(*fsmUpdateManagerJob);
    spawnObjInBattle->SpawnEnemyCoroutine();
}

void BattleController::OnEndWave()
{
    // Raised before the signal, so listeners see the new wave. Going from wave 2 to 3 of 3 also
    // makes LastWave true.
    ++_currentWave;
    spawnObjInBattle->SpawnEnemyCoroutine();
    GameSignal::Battle::OnNewWave.Dispatch();
}

void BattleController::OnCharacterDead(BaseCharacter& character)
{
    if (character.Team() != TeamId::Player) {
        // The dead enemy must leave the list before CheckWin, which asks whether the list is
        // empty.
        std::erase_if(_characterEnemys, [&](const Handle<BaseCharacter>& enemy) { return enemy.Get() == &character; });
        ++_slayedMonster;
        CheckWin();
    }
}

void BattleController::CheckWin()
{
    // An empty field alone is no win: between spawns, or in wave 2 of 3, more enemies are still to
    // come.
    const bool isFieldWon = spawnObjInBattle->IsSpawnEnemyAll() && _characterEnemys.empty() && LastWave();
    // A delay that is already running is left alone, so a further call does not start it over.
    if (isFieldWon && _stateBattle == BattleState::Fighting && !_winRoutine.IsRunning()) {
        LogConsole::LogInfo(*this, " Win Battle !");
        _winRoutine = StartAsync(WinRoutine());
    }
}

Routine BattleController::WinRoutine()
{
    co_await Seconds(WIN_DELAY);
    // A pause stops the clock only from the next frame, so the delay can run out under a popup.
    co_await Until([] { return !BattlePause::IsHeld(); });
    WinBattle();
}

void BattleController::WinBattle()
{
    // Keeps a finished battle from ending twice, which would dispatch the end signal again and
    // open a second result.
    if (_stateBattle == BattleState::EndBattle) {
        return;
    }
    SetStateBattle(BattleState::EndBattle);
    if (IBattleScreens* screens = BattleScreens::Find()) {
        screens->OpenWinResult(PlayerModel::ProgressData().CurrentLevel);
    }
}

void BattleController::OnCastleDead(BaseCastle& /*castle*/)
{
    if (_stateBattle == BattleState::EndBattle) {
        return;
    }
    // Reads and sets the flag in one step. The first death of the castle finds false and goes on
    // to the revive offer; the next finds true and loses the battle. The offer counts as used even
    // if it is not taken.
    if (std::exchange(_revived, true)) {
        SetStateBattle(BattleState::EndBattle);
        if (IBattleScreens* screens = BattleScreens::Find()) {
            screens->OpenLoseResult(ReadScore);
        }
        return;
    }
    // The popup may have to wait behind another pause, so the screens are looked up when its turn
    // comes.
    BattlePause::Request(PauseReason::Revive, [] {
        if (IBattleScreens* screens = BattleScreens::Find()) {
            screens->OpenRevivePopup(ReadScore);
        }
    });
}

void BattleController::OnRevive()
{
    // Ends an earlier effect first, or its end would lift the blocks while the new one is still
    // playing.
    StopReviveEffect();
    _reviveVfxRoutine = StartAsync(ReviveEffectRoutine());
}

Routine BattleController::ReviveEffectRoutine()
{
    SetReviving(true);
    reviveEffect->Play("Revive");
    co_await UnscaledSeconds(ReviveEffectDuration);
    SetReviving(false);
}

void BattleController::StopReviveEffect()
{
    // A routine that ran to its end has already called SetReviving(false) itself, so only a
    // running one needs it here.
    if (_reviveVfxRoutine.IsRunning()) {
        std::exchange(_reviveVfxRoutine, {}).Stop();
        SetReviving(false);
    }
}

void BattleController::SetReviving(bool isReviving)
{
    spawnObjInBattle->SetSpawnPaused(isReviving);
    ExpController::Instance().SetExpReceiveBlocked(isReviving);
    reviveEffect->Object().SetActive(isReviving);
}

void BattleController::OnEndBattle()
{
    ClearField();
}

void BattleController::DropWhatIsPending()
{
    _winRoutine.Stop();
    StopReviveEffect();
    BattlePause::ReleaseAll();
}

void BattleController::ClearField()
{
    GameExtension::Hide(*fsmUpdateManagerJob);
    spawnObjInBattle->StopSpawn();
    spawnObjInBattle->DeSpawnPlayerCastle();
    for (CharacterList* characters : {&_characterEnemys, &_characterPlayers}) {
        // The list is emptied before the loop, so a character that changes it while disappearing
        // cannot disturb the iteration. Handles whose character is gone are skipped.
        for (const Handle<BaseCharacter>& character : std::exchange(*characters, {})) {
            if (character) {
                character->OnDisappear();
            }
        }
    }
    // Comes after the lists, to collect what they do not hold, such as projectiles and effects.
    BattleSetup::ClearField();
}

} // namespace Games::Scripts::Core::Battle
