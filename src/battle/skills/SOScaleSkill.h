// Makes a projectile bigger: its look, its reach and its blast.
#pragma once

#include "battle/skills/LevelledSkill.h"

namespace Games::Scripts::Core::Battle {

struct ScaleLevelConfig {
    int level = 1;
    float radiusMultiplier = 1.5F;
    // Counts only on traps: every other shot is given its damage after its skills.
    float damageMultiplier = 1;
    float transformScale = 1;
    float scaleTweenDuration = 0.3F;

    void Read(JsonObject& json);
};

class SOScaleSkill final : public LevelledSkill<ScaleLevelConfig> {
public:
    void OnApply(BaseProjectile& projectile, int level) const override;
};

} // namespace Games::Scripts::Core::Battle
