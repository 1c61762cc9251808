// What the spawners of flying items share: items burst from the spawner's position into a disc, wait there and then fly
// off. Distances are in world units and times in seconds.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class BurstSpawner : public Component {
public:
    // The disc: how far above the spawner, and how large.
    float offsetY = 0;
    float maxRadius = 0;
    // Flight time for each unit of distance.
    float baseMoveSpeedPerUnit = 0;
    // How long the burst takes.
    float timeMoveStep1 = 0;
    float timeBwSpawnItem = 0;
    // Between the burst and the flight.
    float timeDelayMove = 0;

protected:
    Vector3 ScatterPoint() const;
    // From the pool, at the spawner and scaled to nothing.
    SceneObject& TakeItem(ObjectTemplate prefab) const;
};

} // namespace Games::Scripts::UI
