// Ice around an enemy, which neither moves nor attacks until it melts.
#pragma once

#include "battle/status/BaseStatusEffect.h"

namespace Games::Scripts::Core::Battle {

class FreezeeStatus final : public BaseStatusEffect {
public:
    FreezeeStatus() : BaseStatusEffect(StatusEffectType::Freeze) {}

    IStatusEffect& Create(ITargetAble* origin, BaseCharacter* target) override;
    void ApplyEffect() override;
    // The longer time stands.
    void StackEffect(const BaseStatusEffect& newEffect) override;
    void RemoveEffect() override;

    float freezingTime = 1.5F;

private:
    Routine IFreezing();

    float _remainingTime = 0;
    RoutineHandle _coroutineIFreezing;
};

} // namespace Games::Scripts::Core::Battle
