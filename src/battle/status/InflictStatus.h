// How a shot or a skill puts a status effect on what it has hit.
#pragma once

#include "battle/status/BaseStatusEffect.h"

namespace Games::Scripts::Core::Battle {

// Spawns the effect under the target and hands it over, after `prepare` has seen it. It does nothing without a template
// or a target, or for a target that cannot carry effects.
void InflictStatus(Template<BaseStatusEffect> prefab, ITargetAble* target,
                   const std::function<void(BaseStatusEffect&)>& prepare = {});

} // namespace Games::Scripts::Core::Battle
