/*
 * Plays an attack as a routine that checks the reach before the wind-up and again before the blow,
 * so a target that gets away is spared. Tick counts the cooldown down, and CanEnterState refuses
 * until it has run out.
 */
#include "battle/states/BaseAttackState.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/targeting/BattleUtils.h"

#include <limits>

namespace Games::Scripts::Core::Battle {

bool BaseAttackState::CanEnterState() const
{
    return _isCanEnter && !_myCharacter->IsDie() && _myCharacter->IsEnoughRangeToAttack();
}

void BaseAttackState::RunState()
{
    _isCanExitState = false;
    // Started on entry, so even an attack that finds no target in reach costs a cooldown. IEAttack
    // starts it afresh at the moment of the hit.
    StartCooldown();
    _myCharacter->ResetMovement();
    _attackRoutine.Stop();
    _attackRoutine = StartRoutine(IEAttack());
}

Routine BaseAttackState::IEAttack()
{
    if (IsTargetInReach()) {
        Animate("Attack");
        co_await Seconds(WIND_UP_TIME);
        StartCooldown();
        if (IsTargetInReach()) {
            MakeDamage();
        }
        co_await Seconds(RECOVERY_TIME);
    }
    OnExitState();
}

void BaseAttackState::OnExitState()
{
    _isCanExitState = true;
    _onComplete(*this);
}

void BaseAttackState::OnDefaultState()
{
    _isCanExitState = true;
    _attackRoutine.Stop();
}

void BaseAttackState::Tick(int factor)
{
    if (!_isCanEnter) {
        _timeCount -= Time::DeltaTime() * static_cast<float>(factor);
        _isCanEnter = _timeCount <= 0;
    }
}

void BaseAttackState::MakeDamage()
{
    BattleUtils::MakeDamageByUnit(_myCharacter.Get(), _myCharacter->Target(), _myCharacter->PosByBullets().Position(),
                                  1);
}

bool BaseAttackState::IsTargetInReach() const
{
    return _myCharacter->IsHasTarget() && _myCharacter->IsEnoughRangeToAttack();
}

void BaseAttackState::StartCooldown()
{
    const float attackSpeed = _myCharacter->CharacterStats().ValueOf(CharacterStatType::AttackSpeed);
    // An attack speed of 2 gives half a second. Zero or less gives an endless wait, which also
    // avoids dividing by zero.
    _timeCount = attackSpeed > 0 ? 1 / attackSpeed : std::numeric_limits<float>::infinity();
    _isCanEnter = false;
}

} // namespace Games::Scripts::Core::Battle
