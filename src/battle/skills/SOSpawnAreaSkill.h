// A hit leaves a damage zone on the ground where its target stands.
#pragma once

#include "battle/skills/LevelledSkill.h"

namespace Games::Scripts::Core::Battle {

struct AreaLevelConfig {
    int level = 1;
    // Of each tick.
    float damage = 5;
    float duration = 3;
    float tickInterval = 0.5F;
    float radius = 2;

    void Read(JsonObject& json);
};

class SOSpawnAreaSkill final : public LevelledSkill<AreaLevelConfig> {
public:
    void OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const override;

    ObjectTemplate areaPrefab;

private:
    void ReadKindFields(JsonObject& json) override;
};

} // namespace Games::Scripts::Core::Battle
