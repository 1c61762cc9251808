/*
 * Starts from the weapon that the face would fire for a fully equipped hero and steps down past
 * locked ones; the light weapon is the floor and is returned without asking whether it is
 * unlocked.
 */
#include "battle/dice/FaceWeapon.h"

#include "data/records/PlayerModel.h"

namespace Games::Scripts::Core::Battle {

int BestUnlockedWeapon(int heroId, int face)
{
    int weapon = WeaponOfFace(face);
    while (weapon > LIGHT_WEAPON && !PlayerModel::HeroData().IsWeaponUpgradeUnlocked(heroId, weapon)) {
        --weapon;
    }
    return weapon;
}

} // namespace Games::Scripts::Core::Battle
