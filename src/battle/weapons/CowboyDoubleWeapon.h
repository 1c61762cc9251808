// A gun that turns toward its target and fires a bare projectile: no sound, no reserved damage, no skills and no
// knock-back.
#pragma once

#include "battle/weapons/BaseWeapon.h"

namespace Games::Scripts::Core::Battle {

class CowboyDoubleWeapon final : public BaseWeapon {
public:
    // Queues the nearest enemy, and works through the queue.
    void MakeDamage() override;

private:
    Routine IEShot(TargetRef target, SpecialSkills specials) override;
};

} // namespace Games::Scripts::Core::Battle
