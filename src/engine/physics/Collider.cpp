/*
 * Keeps a collider in the world's list while it is enabled, under a new serial each time.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Collider::WhenEnabled()
{
    _serial = PhysicsWorld::Get().Add(*this);
}

void Collider::WhenDisabled()
{
    PhysicsWorld::Get().Remove(*this);
}

} // namespace Engine
