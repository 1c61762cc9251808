/*
 * Passes each call on to the one registry and keeps no state of its own. A spawn or a return makes
 * that registry if no scene has one.
 */
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::VelPool {

SceneObject& Spawn(ObjectTemplate prefab, SceneObject* parent, bool worldPositionStays)
{
    return VelPoolers::Instance().Spawn(prefab, parent, worldPositionStays);
}

SceneObject* Spawn(ObjectTemplate prefab, Vector3 position, Quaternion rotation, SceneObject* parent)
{
    return prefab ? &VelPoolers::Instance().Spawn(prefab, position, rotation, parent) : nullptr;
}

void DeSpawn(SceneObject& clone, float delay)
{
    VelPoolers::Instance().DeSpawn(clone, delay);
}

void DeSpawn(const Component& clone, float delay)
{
    DeSpawn(clone.Object(), delay);
}

void DeSpawnAll(ObjectTemplate prefab)
{
    if (prefab) {
        VelPoolers::Instance().DeSpawnAll(prefab);
    }
}

unsigned ReuseCount(const SceneObject& clone)
{
    // Instance could make a new registry while a scene is being torn down. With none known, the
    // count is simply 0.
    const VelPoolers* registry = VelPoolers::KnownInstance();
    return registry != nullptr ? registry->ReuseCount(clone) : 0;
}

} // namespace Games::Scripts::VelPool
