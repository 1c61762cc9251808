// A hit burns, poisons or freezes its target. The effect is offered the level's figures, but each of the three keeps
// the strength and the length of its template.
#pragma once

#include "battle/skills/LevelledSkill.h"

namespace Games::Scripts::Core::Battle {

class BaseStatusEffect;

struct StatusEffectLevelConfig {
    int level = 1;
    float damage = 0;
    float duration = 0;

    void Read(JsonObject& json);
};

class SOStatusEffectSkill final : public LevelledSkill<StatusEffectLevelConfig> {
public:
    void OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const override;

    Template<BaseStatusEffect> effectPrefab;

private:
    void ReadKindFields(JsonObject& json) override;
};

} // namespace Games::Scripts::Core::Battle
