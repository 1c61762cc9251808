/*
 * Puts an effect on a target in three steps: spawn, prepare, hand over. The template and the
 * holder are checked first, so nothing is spawned that no one would take.
 */
#include "battle/status/InflictStatus.h"

#include "battle/targeting/ITargetAble.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {

void InflictStatus(Template<BaseStatusEffect> prefab, ITargetAble* target,
                   const std::function<void(BaseStatusEffect&)>& prepare)
{
    auto* holder = dynamic_cast<IStatusEffectAble*>(target);
    if (!prefab || holder == nullptr) {
        return;
    }
    BaseStatusEffect& effect = VelPool::Spawn(prefab, &target->MyTransform());
    if (prepare) {
        prepare(effect);
    }
    // Last, because the holder should receive the effect with the caller's values already in it.
    holder->AddStatusEffect(&effect);
}

} // namespace Games::Scripts::Core::Battle
