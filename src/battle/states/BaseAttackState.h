// One attack on the target: a wind-up, the hit and a recovery. The cooldown runs from the hit, in whichever state.
#pragma once

#include "battle/states/BaseState.h"

namespace Games::Scripts::Core::Battle {

class BaseAttackState : public BaseState {
public:
    static constexpr float WIND_UP_TIME = 0.2F;
    static constexpr float RECOVERY_TIME = 0.5F;

    BaseAttackState() : BaseState(StateID::Attack) {}

    bool CanEnterState() const override;
    void RunState() override;
    void OnExitState() override;
    // Calls off an attack in progress: neither the frozen nor the dead land their blow.
    void OnDefaultState() override;
    void Tick(int factor) override;

    // A blow in close combat.
    virtual void MakeDamage();

private:
    Routine IEAttack();
    bool IsTargetInReach() const;
    void StartCooldown();

    float _timeCount = 0;
    bool _isCanEnter = false;
    RoutineHandle _attackRoutine;
};

// Strikes the wall itself.
class EnemyMeleeAttackState final : public BaseAttackState {};

} // namespace Games::Scripts::Core::Battle
