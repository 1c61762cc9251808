#include "ui/flying/BurstSpawner.h"

#include "engine/core/Random.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::UI {

Vector3 BurstSpawner::ScatterPoint() const
{
    const Vector2 offset = Random::InsideUnitCircle() * maxRadius + Vector2(0, offsetY);
    return Object().Position() + Vector3(offset, 0);
}

SceneObject& BurstSpawner::TakeItem(ObjectTemplate prefab) const
{
    SceneObject& item = VelPool::Spawn(prefab, &Object());
    item.SetLocalScale(0);
    return item;
}

} // namespace Games::Scripts::UI
