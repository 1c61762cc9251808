/*
 * Empties the enemy, projectile and effect holders by sending their active children away:
 * characters through their own OnDisappear, everything else straight to VelPool. The player's
 * holder is not touched.
 */
#include "battle/control/BattleSetup.h"

#include "battle/characters/BaseCharacter.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

void ReturnChildrenToPool(const SceneObject* holder)
{
    if (holder == nullptr) {
        return;
    }
    // Each one that is returned leaves the holder's list.
    std::vector<SceneObject*> inUse;
    for (SceneObject& child : holder->Children()) {
        // Only active children count as in use; inactive ones stay where they are.
        if (child.IsActiveSelf()) {
            inUse.push_back(&child);
        }
    }
    for (SceneObject* object : inUse) {
        if (auto* character = object->Find<BaseCharacter>()) {
            character->OnDisappear();
        } else {
            VelPool::DeSpawn(*object);
        }
    }
}

} // namespace

void BattleSetup::ClearField()
{
    for (const SceneObject* holder : {HolderEnemy(), HolderProjectile(), HolderVfx()}) {
        ReturnChildrenToPool(holder);
    }
}

} // namespace Games::Scripts::Core::Battle
