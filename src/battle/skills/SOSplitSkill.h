// A hit may break into a fan of weaker shots, which fly on through the enemy with every skill but this one.
#pragma once

#include "battle/skills/LevelledSkill.h"

namespace Games::Scripts::Core::Battle {

struct SplitLevelConfig {
    int level = 1;
    float splitChance = 1;
    int count = 2;
    // Of the outermost shots, in degrees to either side.
    float angle = 20;
    float damageRatio = 0.5F;

    void Read(JsonObject& json);
};

class SOSplitSkill final : public LevelledSkill<SplitLevelConfig> {
public:
    void OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const override;

    Template<BaseProjectile> splitPrefab;

private:
    void ReadKindFields(JsonObject& json) override;
};

} // namespace Games::Scripts::Core::Battle
