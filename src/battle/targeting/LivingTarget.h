// What a collider stands for in a fight.
#pragma once

#include "battle/targeting/ITargetAble.h"
#include "engine/physics/Collider.h"

namespace Games::Scripts::Core::Battle {

// The target on the collider's object; null when there is none or it is dead.
inline ITargetAble* LivingTargetOf(const Collider& collider)
{
    auto* target = collider.Object().Find<ITargetAble>();
    return target != nullptr && !target->IsDie() ? target : nullptr;
}

} // namespace Games::Scripts::Core::Battle
