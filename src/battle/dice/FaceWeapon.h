// Which weapon belongs on which face of a die.
#pragma once

#include "data/heroes/WeaponIds.h"
#include "data/upgrades/PlusSideValue.h"

namespace Games::Scripts::Core::Battle {

// For a hero who has all three. Faces are numbered from 1.
constexpr int WeaponOfFace(int face)
{
    constexpr int FIRST_HEAVY_FACE = 4;
    if (face == DIE_FACES) {
        return SPECIAL_WEAPON;
    }
    return face >= FIRST_HEAVY_FACE ? HEAVY_WEAPON : LIGHT_WEAPON;
}

// A face whose own weapon is locked fires the best one below it.
int BestUnlockedWeapon(int heroId, int face);

} // namespace Games::Scripts::Core::Battle
