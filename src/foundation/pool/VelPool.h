// The object pool, as the game uses it. Clones are reused and never destroyed; without a parent they stand under their
// template's holder. A reused clone keeps whatever state its last use left in it.
#pragma once

#include "foundation/pool/VelPoolers.h"

namespace Games::Scripts::VelPool {

// Under a parent, the clone stands at the parent's origin.
SceneObject& Spawn(ObjectTemplate prefab, SceneObject* parent = nullptr, bool worldPositionStays = false);

// Null for an empty template.
SceneObject* Spawn(ObjectTemplate prefab, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr);

// A new clone stands as its template does. A reused one is activated and then, under a parent, moved to the origin of
// the world and turned upright; without a parent it goes to the root of the scene.
template <class T>
T& Spawn(Template<T> prefab, SceneObject* parent = nullptr, bool worldPositionStays = false)
{
    return VelPoolers::Instance().SpawnForComponent(prefab, parent, worldPositionStays).template Get<T>();
}

template <class T>
T& Spawn(Template<T> prefab, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr)
{
    return VelPoolers::Instance().Spawn(prefab, position, rotation, parent).template Get<T>();
}

// The delay is in scaled seconds and cannot be called off: it also ends a later use of the clone. An object that no
// pool made is only deactivated.
void DeSpawn(SceneObject& clone, float delay = 0);
void DeSpawn(const Component& clone, float delay = 0);

// These two ignore what is empty or destroyed.
template <class T>
void DeSpawn(T* clone, float delay = 0)
{
    if (clone != nullptr) {
        DeSpawn(*clone, delay);
    }
}

template <class T>
void DeSpawn(const Handle<T>& clone, float delay = 0)
{
    DeSpawn(clone.Get(), delay);
}

void DeSpawnAll(ObjectTemplate prefab);

// How often the pool has handed the clone out again: 0 in its first use, and for an object that no pool made. It has
// already risen when the clone's components are enabled.
unsigned ReuseCount(const SceneObject& clone);

} // namespace Games::Scripts::VelPool
