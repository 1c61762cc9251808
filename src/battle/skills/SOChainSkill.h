// A hit sends weaker shots, which carry no skills, at the enemies nearest to the one that was hit.
#pragma once

#include "battle/skills/LevelledSkill.h"

namespace Games::Scripts::Core::Battle {

struct ChainLevelConfig {
    int level = 1;
    int chainCount = 2;
    float chainDamageRatio = 0.3F;
    float chainRadius = 5;

    void Read(JsonObject& json);
};

class SOChainSkill final : public LevelledSkill<ChainLevelConfig> {
public:
    void OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const override;

    // It starts inside the enemy that was hit, so it has to be an arc.
    Template<BaseProjectile> chainPrefab;

private:
    void ReadKindFields(JsonObject& json) override;
};

} // namespace Games::Scripts::Core::Battle
