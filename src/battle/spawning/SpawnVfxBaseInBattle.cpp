/*
 * Takes either effect from the pool at the given point, under the effects holder, and keeps no
 * hold on it afterwards.
 */
#include "battle/spawning/SpawnVfxBaseInBattle.h"

#include "battle/control/BattleSetup.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {

void SpawnVfxBaseInBattle::SpawnSmoke(Vector3 pos) const
{
    VelPool::Spawn(smokeVfx, pos, {}, BattleSetup::HolderVfx());
}

void SpawnVfxBaseInBattle::SpawnDie(Vector3 pos) const
{
    VelPool::Spawn(dieVfx, pos, {}, BattleSetup::HolderVfx());
}

} // namespace Games::Scripts::Core::Battle
