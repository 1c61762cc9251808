// A ranged enemy's shot. Aimed at the castle, it flies to the nearest point of the wall and meets nothing on its way.
#pragma once

#include "battle/projectiles/BaseProjectile.h"

namespace Games::Scripts::Core::Battle {

class EnemyProjectile final : public BaseProjectile {
public:
    void Launch() override;

private:
    Routine IEMoveToCastle();
    void OnCollisionCastle(Vector3 point);
};

} // namespace Games::Scripts::Core::Battle
