// A hit sets off lightning, which leaps at once through the enemies nearest to the one that was hit.
#pragma once

#include "battle/skills/LevelledSkill.h"

namespace Engine {
class LightningLine;
}

namespace Games::Scripts::Core::Battle {

struct LightningLevelConfig {
    int level = 1;
    int lightningCount = 2;
    float lightningDamageRatio = 0.3F;
    float lightningRadius = 5;
    float lightningDuration = 0.2F;

    void Read(JsonObject& json);
};

class SOLightingSkill final : public LevelledSkill<LightningLevelConfig> {
public:
    void OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const override;

    Template<LightningLine> lightningPrefab;

private:
    void ReadKindFields(JsonObject& json) override;
};

} // namespace Games::Scripts::Core::Battle
