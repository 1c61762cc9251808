// An attack that sends a projectile at the target.
#pragma once

#include "battle/states/BaseAttackState.h"

namespace Games::Scripts::Core::Battle {

class BaseProjectile;

class EnemyRangeAttackState final : public BaseAttackState {
public:
    void MakeDamage() override;

    Template<BaseProjectile> projectile;
    Handle<SceneObject> posInitShot;
};

} // namespace Games::Scripts::Core::Battle
