// The step between Bullet's rough search for neighbours and its search for contacts. Private to the physics.
#pragma once

#include <btBulletCollisionCommon.h>

namespace Engine {

// In a heap, three of four boxes whose bounds overlap do not touch. Bullet would keep and refresh a kilobyte of contact
// data for each such pair, so this lets through only those that no face of either box separates.
void CollideNearPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

} // namespace Engine
