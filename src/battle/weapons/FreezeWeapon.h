// A weapon whose projectile freezes. In the die's cycle it shoots like any other.
#pragma once

#include "battle/weapons/BaseWeapon.h"

namespace Games::Scripts::Core::Battle {

class FreezeWeapon final : public BaseWeapon {
public:
    // Shoots at any enemy that is not frozen yet.
    void MakeDamage() override;
};

} // namespace Games::Scripts::Core::Battle
