// One burst of items that fly to a destination point, on scaled time. It comes from the pool and goes back by itself.
#pragma once

#include "ui/flying/BurstSpawner.h"
#include "ui/flying/DestinationPoint.h"

namespace Games::Scripts::UI {

class ItemMoveSpawner final : public BurstSpawner {
public:
    // Towards the destination of that type that was enabled last. Without one, nothing happens.
    void SpawnItems(ObjectTemplate prefab, DestinationType type);

    int spawnCount = 0;

private:
    Routine IESpawn(ObjectTemplate prefab, Vector3 destination);
    void Launch(ObjectTemplate prefab, Vector3 destination) const;
};

} // namespace Games::Scripts::UI
