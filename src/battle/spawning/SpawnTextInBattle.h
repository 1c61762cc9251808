// Spawns the numbers that float up from a hit. A manager of the main scene.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts::Core::Battle {

class DamageTextTween;

class SpawnTextInBattle final : public MonoSingleton<SpawnTextInBattle> {
public:
    // An all-zero colour stands for white on an enemy, and for red on the castle.
    void SpawnNormalDmg(Vector3 pos, std::string_view dmg, Color color) const;
    void SpawnCastleDmg(Vector3 pos, std::string_view dmg, Color color) const;
    void SpawnCritDmg(Vector3 pos, std::string_view dmg) const;
    void SpawnDodge(Vector3 pos, std::string_view dmg) const;
    void SpawnLifeSteal(Vector3 pos, std::string_view dmg) const;

    Template<DamageTextTween> damageNormal;

private:
    void Spawn(Vector3 pos, std::string_view text, Color color, bool isCrit = false) const;
};

} // namespace Games::Scripts::Core::Battle
