// Starts bursts of coins or stars by their kind. A scene manager.
#pragma once

#include "foundation/singletons/MonoSingleton.h"
#include "ui/flying/ItemMoveSpawner.h"

namespace Games::Scripts::UI {

enum class SpawnItemType { Coin = 0, Star = 1 };

struct NeedSpawnItemInfo {
    SpawnItemType itemType = SpawnItemType::Coin;
    ObjectTemplate itemPrefab;
    DestinationType destinationType = DestinationType::CoinPoint;
};

class ItemMoveToDestinationSpawner final : public MonoSingleton<ItemMoveToDestinationSpawner> {
public:
    // Does nothing for a kind that has no entry.
    static void SpawnItems(SpawnItemType type, Vector3 startPos);
    static void SpawnItems(ObjectTemplate prefab, DestinationType type, Vector3 startPos);

    std::vector<NeedSpawnItemInfo> spawnItemInfos;
    Template<ItemMoveSpawner> spawnerPrefab;
    Handle<SceneObject> contentHolder;
};

} // namespace Games::Scripts::UI
