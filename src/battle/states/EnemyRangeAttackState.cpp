/*
 * Spawns a projectile at the shot position and aims it at the current target, with the attack
 * value read at the moment of firing; the launch comes last, once all is set.
 */
#include "battle/states/EnemyRangeAttackState.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/projectiles/BaseProjectile.h"

namespace Games::Scripts::Core::Battle {

void EnemyRangeAttackState::MakeDamage()
{
    BaseProjectile::Spawn(projectile)
        .Init()
        .SetTargetCharacter(_myCharacter->Target())
        .SetInitPosition(posInitShot->Position())
        .SetDmg(_myCharacter->CharacterStats().ValueOf(CharacterStatType::Atk))
        .Launch();
}

} // namespace Games::Scripts::Core::Battle
