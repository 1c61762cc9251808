// A unit that can carry status effects, one of each type. Whoever applies one spawns it from the pool under the unit's
// object and hands it over.
#pragma once

namespace Games::Scripts::Core::Battle {

class BaseStatusEffect;

enum class StatusEffectType { Freeze, Poison, Burn };

class IStatusEffectAble {
public:
    virtual ~IStatusEffectAble() = default;

    // One that is not needed, because the unit is dead or carries that type already, goes back to the pool.
    virtual void AddStatusEffect(BaseStatusEffect* spawnedEffect) = 0;
    virtual void RemoveStatusEffect(StatusEffectType type) = 0;
    virtual bool HasStatusEffect(StatusEffectType type) const = 0;
    virtual void RemoveAllStatusEffects() = 0;
};

} // namespace Games::Scripts::Core::Battle
