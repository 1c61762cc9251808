// A trap that is lobbed into its target's way. It lies there for the rest of its life, and goes off shortly after an
// enemy has touched it.
#pragma once

#include "battle/projectiles/BezierProjectile.h"

namespace Games::Scripts::Core::Battle {

class BezierTrap final : public BezierProjectile {
public:
    // Keeps the scale skill for the landing. By then the damage is set, so on a trap its damage factor counts.
    BaseProjectile& SetSpecial(const SpecialSkills& specials) override;
    void Launch() override;

    // Along the target's path.
    float distanceAhead = 3;

private:
    Routine IELieInWait();
    Vector3 LandingPoint() const;
    // Whether it carries one. Only the first counts.
    bool ApplyScaleSkillsOnLand();
};

} // namespace Games::Scripts::Core::Battle
