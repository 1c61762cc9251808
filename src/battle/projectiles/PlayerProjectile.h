// A hero's straight shot, which remembers who fired it.
#pragma once

#include "battle/projectiles/BaseProjectile.h"

namespace Games::Scripts::Core::Battle {

class PlayerProjectile : public BaseProjectile {
public:
    using BaseProjectile::Init;

    BaseProjectile& Init(ITargetAble* owner) override
    {
        _myCharacter = owner;
        return Init();
    }

private:
    TargetRef _myCharacter;
};

} // namespace Games::Scripts::Core::Battle
