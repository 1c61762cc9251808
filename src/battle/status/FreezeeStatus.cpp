/*
 * Holds an enemy still for a time. Create sets the target and the time, then starts a routine that
 * forces the idle state, turns off the state machine's updates and stops the animator. When the
 * time is up, the routine restores animator and updates before it has the effect removed.
 */
#include "battle/status/FreezeeStatus.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/states/BaseCharacterStateMachine.h"
#include "engine/animation/AnimationStateMachine.h"

namespace Games::Scripts::Core::Battle {

IStatusEffect& FreezeeStatus::Create(ITargetAble* /*origin*/, BaseCharacter* target)
{
    _target = target;
    _remainingTime = freezingTime;
    ApplyEffect();
    return *this;
}

void FreezeeStatus::ApplyEffect()
{
    _coroutineIFreezing.Stop();
    if (_target) {
        _coroutineIFreezing = StartRoutine(IFreezing());
    }
}

void FreezeeStatus::StackEffect(const BaseStatusEffect& newEffect)
{
    if (const auto* other = dynamic_cast<const FreezeeStatus*>(&newEffect)) {
        // The routine reads this time afresh each frame, so raising it prolongs the freeze without
        // a restart: 0.4 left and a new 1.5 make 1.5.
        _remainingTime = std::max(_remainingTime, other->freezingTime);
    }
}

void FreezeeStatus::RemoveEffect()
{
    _coroutineIFreezing.Stop();
}

Routine FreezeeStatus::IFreezing()
{
    _target->Fsm().ForceSetState(IState::StateID::Idle);
    _target->Fsm().OnInactiveUpdateTick();
    _target->animator->SetSpeed(0);
    while (_remainingTime > Time::TOLERANCE) {
        co_await NextFrame();
        _remainingTime -= Time::DeltaTime();
    }
    _target->animator->SetSpeed(1);
    _target->Fsm().OnActiveUpdateTick();
    RemoveSelf();
}

} // namespace Games::Scripts::Core::Battle
