// What burn and poison share: damage at a fixed interval until the time is up.
#pragma once

#include "battle/status/BaseStatusEffect.h"

namespace Games::Scripts::Core::Battle {

class DamageOverTimeStatus : public BaseStatusEffect {
public:
    IStatusEffect& Create(ITargetAble* origin, BaseCharacter* target) override;
    // The stronger damage and the longer time stand; the rhythm of the ticks goes on.
    void StackEffect(const BaseStatusEffect& newEffect) override;
    void RemoveEffect() override;

    float duration = 5;
    float tickInterval = 1;
    float damagePerTick = 5;

protected:
    using BaseStatusEffect::BaseStatusEffect;

    // In place of the ticks that are running. Nothing starts without a target.
    void StartTicking(Routine ticks);
    Routine ITick(Color textColor);

private:
    // Apart from the authored figure, which stacking must not raise for the object's next use.
    float _currentDamagePerTick = 0;
    float _remainingTime = 0;
    RoutineHandle _tickCoroutine;
};

} // namespace Games::Scripts::Core::Battle
