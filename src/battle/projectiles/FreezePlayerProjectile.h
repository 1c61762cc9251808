// A straight shot that freezes what it meets. It deals no damage, and its skills do nothing at the hit.
#pragma once

#include "battle/projectiles/PlayerProjectile.h"
#include "battle/status/InflictStatus.h"

namespace Games::Scripts::Core::Battle {

class FreezePlayerProjectile final : public PlayerProjectile {
public:
    Template<BaseStatusEffect> FreezeEffect;

private:
    void OnCollisionCharacter() override
    {
        Finish();
        InflictStatus(FreezeEffect, _targetCharacter.Get());
    }
};

} // namespace Games::Scripts::Core::Battle
