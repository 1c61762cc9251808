// Runs one battle from its start to its one outcome: a win, a loss or a quit. It owns the battle state, the wave
// counters and the list of living enemies. A manager of the main scene.
#pragma once

#include "engine/signal/Subscriptions.h"
#include "foundation/singletons/MonoSingleton.h"

namespace Engine {
class AnimationStateMachine;
}

namespace Games::Scripts::Core::Battle {

class BaseCastle;
class BaseCharacter;
class FsmUpdateManagerJob;
class SpawnCharacterInBattle;
struct BattleScore;

enum class BattleState { None, StartBattle, EndBattle, Fighting, EndFight };

using CharacterList = std::vector<Handle<BaseCharacter>>;

class BattleController final : public MonoSingleton<BattleController> {
public:
    // In real seconds.
    static constexpr float ReviveEffectDuration = 1;

    static BattleState StateBattle() { return Instance()._stateBattle; }
    // Dispatches the state's signal on every call, also when the state stays the same.
    static void SetStateBattle(BattleState state);

    // The living enemies, in spawn order. It changes whenever one dies, so copy it before dealing damage along it.
    static CharacterList& CharacterEnemys() { return Instance()._characterEnemys; }
    static CharacterList& CharacterPlayers() { return Instance()._characterPlayers; }
    // Null outside a battle.
    static BaseCastle* PlayerCastle();
    static SpawnCharacterInBattle& SpawnObjInBattle();

    int CurrentWave() const { return _currentWave; }
    int TotalWave() const { return _totalWave; }
    int CurrentLevelPlaying() const { return _currentLevelPlaying; }
    bool LastWave() const { return _currentWave >= _totalWave; }
    BattleScore Score() const;

    void Init();
    // Wins without the delay.
    void WinBattle();
    // Starts the delay before the win once the last wave has been sent and slain.
    void CheckWin();

    Handle<SpawnCharacterInBattle> spawnObjInBattle;
    Handle<FsmUpdateManagerJob> fsmUpdateManagerJob;
    Handle<AnimationStateMachine> reviveEffect;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnBeginStartBattle(int level);
    void OnStartBattle();
    void OnSelectNewHero(int heroId);
    void OnStartFight();
    void OnEndWave();
    void OnCharacterDead(BaseCharacter& character);
    void OnCastleDead(BaseCastle& castle);
    void OnRevive();
    void OnEndBattle();

    // Calls off the win delay, the revive effect and every pause.
    void DropWhatIsPending();
    void ClearField();

    Routine WinRoutine();
    Routine ReviveEffectRoutine();
    void StopReviveEffect();
    void SetReviving(bool isReviving);

    Subscriptions _listening;
    BattleState _stateBattle = BattleState::None;
    int _currentLevelPlaying = 0;
    int _currentWave = 1;
    int _totalWave = 0;
    int _slayedMonster = 0;
    CharacterList _characterEnemys;
    CharacterList _characterPlayers;
    bool _revived = false;
    RoutineHandle _reviveVfxRoutine;
    RoutineHandle _winRoutine;
};

} // namespace Games::Scripts::Core::Battle
