// Whatever can be aimed at and damaged: the castle and the characters. Both are pooled, so whoever keeps a target for
// longer than a call keeps it in a `TargetRef`.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

enum class TeamId { Player, Enemy };

class ITargetAble {
public:
    virtual ~ITargetAble() = default;

    virtual TeamId Team() const = 0;
    virtual SceneObject& MyTransform() const = 0;
    // Where shots fly from or to.
    virtual SceneObject& PosByBullets() const = 0;
    // Where hit texts and effects appear.
    virtual SceneObject& PosByHits() const = 0;

    // An all-zero colour leaves the damage number its default one.
    virtual void TakenDamage(float damage, Vector3 posTakeDamage, Vector3 knockBack, Color color) = 0;
    virtual bool IsDie() const = 0;
    virtual void Die() = 0;

    // Reserves the damage of a shot that is on its way; a negative amount gives it back.
    virtual void EstimateHp(float damage) = 0;
    // Whether the shots on their way are already more than enough.
    virtual bool NotRequired() const = 0;

    // Changes each time the object is spawned, which tells one of its lives from the next.
    virtual unsigned LifeId() const = 0;
};

} // namespace Games::Scripts::Core::Battle
