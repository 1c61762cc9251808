/*
 * Damages the target at a fixed interval until the remaining time runs out. Create stores the
 * target and resets time and damage before it calls ApplyEffect, through which a subclass starts
 * the ticks. Stacking only raises the two figures that the running loop reads, so the loop need
 * not restart.
 */
#include "battle/status/DamageOverTimeStatus.h"

#include "battle/characters/BaseCharacter.h"

namespace Games::Scripts::Core::Battle {

IStatusEffect& DamageOverTimeStatus::Create(ITargetAble* /*origin*/, BaseCharacter* target)
{
    _target = target;
    _remainingTime = duration;
    _currentDamagePerTick = damagePerTick;
    ApplyEffect();
    return *this;
}

void DamageOverTimeStatus::StartTicking(Routine ticks)
{
    if (_target) {
        _tickCoroutine.Stop();
        _tickCoroutine = StartRoutine(std::move(ticks));
    }
}

void DamageOverTimeStatus::StackEffect(const BaseStatusEffect& newEffect)
{
    const auto* other = dynamic_cast<const DamageOverTimeStatus*>(&newEffect);
    if (other != nullptr && other->Type() == Type()) {
        _currentDamagePerTick = std::max(_currentDamagePerTick, other->damagePerTick);
        _remainingTime = std::max(_remainingTime, other->duration);
    }
}

void DamageOverTimeStatus::RemoveEffect()
{
    _tickCoroutine.Stop();
}

Routine DamageOverTimeStatus::ITick(Color textColor)
{
    while (_remainingTime > Time::TOLERANCE) {
        if (!_target || _target->IsDie()) {
            co_return;
        }
        // The wait comes before the damage: a duration of 5 with an interval of 1 gives five hits,
        // the first after one interval.
        co_await Seconds(tickInterval);
        _target->TakenDamage(_currentDamagePerTick, _target->Object().Position(), Vector3(0), textColor);
        _remainingTime -= tickInterval;
    }
    RemoveSelf();
}

} // namespace Games::Scripts::Core::Battle
