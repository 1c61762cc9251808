#include "ui/flying/ItemMoveToDestinationSpawner.h"

#include "foundation/helpers/FindBy.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::UI {

void ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType type, Vector3 startPos)
{
    if (const NeedSpawnItemInfo* info = FindBy(Instance().spawnItemInfos, &NeedSpawnItemInfo::itemType, type)) {
        SpawnItems(info->itemPrefab, info->destinationType, startPos);
    }
}

void ItemMoveToDestinationSpawner::SpawnItems(ObjectTemplate prefab, DestinationType type, Vector3 startPos)
{
    const ItemMoveToDestinationSpawner& manager = Instance();
    ItemMoveSpawner& spawner = VelPool::Spawn(manager.spawnerPrefab, manager.contentHolder.Get());
    SceneObject& object = spawner.Object();
    object.SetPosition(startPos);
    object.SetLocalPosition(Vector3(XY(object.LocalPosition()), 0));
    spawner.SpawnItems(prefab, type);
}

} // namespace Games::Scripts::UI
