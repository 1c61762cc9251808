// A developer's tool for trying traps out: put it in a scene, and a press on the field lays one in the way of the
// nearest enemy. The traps are plain copies, which no pool takes back.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class EnemyUnit;

class TrapPlacer final : public Component {
public:
    void PlaceTrapAheadOfEnemy(const EnemyUnit* enemy) const;
    void PlaceTrapsAlongEnemyPath(const EnemyUnit* enemy) const;
    void PlaceTrapsForAllEnemies() const;
    // Wherever the path turns by more than that many degrees.
    void PlaceTrapsAtCorners(const EnemyUnit* enemy, float angleThreshold) const;

    ObjectTemplate trapPrefab;
    int numberOfTraps = 5;
    float minSpacing = 2;
    float trapAheadDistance = 3;
    bool showPathGizmos = true;
    Color pathColor{1, 0.92156863F, 0.015686275F, 1};

private:
    void Update() override;

    void PlaceTrapAtPointer() const;
    void PlaceTrap(Vector3 position) const;
    void DrawPaths() const;
};

} // namespace Games::Scripts::Core::Battle
