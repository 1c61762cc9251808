// A hit sends a new shot on to the nearest other enemy, with the same skills, a few times over.
#pragma once

#include "battle/skills/LevelledSkill.h"

namespace Games::Scripts::Core::Battle {

struct BounceLevelConfig {
    int level = 1;
    int maxBounces = 2;
    // Taken once, at the first bounce.
    float damageDecay = 0.7F;
    float searchRadius = 5;

    void Read(JsonObject& json);
};

class SOBounceSkill final : public LevelledSkill<BounceLevelConfig> {
public:
    void OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const override;

    // It starts inside the enemy that was hit, so it has to be an arc.
    Template<BaseProjectile> bouncePrefab;

private:
    void ReadKindFields(JsonObject& json) override;
};

} // namespace Games::Scripts::Core::Battle
