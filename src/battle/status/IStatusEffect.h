// A timed condition on a character, as its holder drives it.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class BaseCharacter;
class BaseStatusEffect;
class ITargetAble;

class IStatusEffect {
public:
    virtual ~IStatusEffect() = default;

    // Attaches it to the target and sets it going.
    virtual IStatusEffect& Create(ITargetAble* origin, BaseCharacter* target) = 0;
    virtual IStatusEffect& SetDamageInit(float damage, float damagePercent) = 0;
    virtual void ApplyEffect() = 0;
    virtual void RemoveEffect() = 0;
    // Takes in a second application, of which nothing else remains.
    virtual void StackEffect(const BaseStatusEffect& newEffect) = 0;
    // Takes that object's local position and scale.
    virtual IStatusEffect& SetLocalPosition(const SceneObject& pos) = 0;
    virtual IStatusEffect& ShowObj() = 0;
    virtual void TakenDamage() = 0;
};

} // namespace Games::Scripts::Core::Battle
