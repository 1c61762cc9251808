// Spawns the smoke in which an enemy appears and the burst in which it dies. Both put themselves away when they have
// played. A manager of the main scene.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts::Core::Battle {

class SpawnVfxBaseInBattle final : public MonoSingleton<SpawnVfxBaseInBattle> {
public:
    void SpawnSmoke(Vector3 pos) const;
    void SpawnDie(Vector3 pos) const;

    ObjectTemplate smokeVfx;
    ObjectTemplate dieVfx;
};

} // namespace Games::Scripts::Core::Battle
