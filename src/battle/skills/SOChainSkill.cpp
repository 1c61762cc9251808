/*
 * Turns one hit into several side shots that start at the enemy hit and fly to others around it.
 * They are launched together from that one place, not passed on from enemy to enemy.
 */
#include "battle/skills/SOChainSkill.h"

#include "battle/projectiles/BaseProjectile.h"

namespace Games::Scripts::Core::Battle {

void ChainLevelConfig::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("chainCount", chainCount, SKILL_COUNT_BOUNDS);
    json.Read("chainDamageRatio", chainDamageRatio, AtLeast(0));
    json.Read("chainRadius", chainRadius, AtLeast(0));
}

void SOChainSkill::ReadKindFields(JsonObject& json)
{
    json.Require("chainPrefab", chainPrefab);
    // This override replaces the one that reads the level rows, so it has to call it, or
    // `levelConfigs` would not be read.
    LevelledSkill::ReadKindFields(json);
}

void SOChainSkill::OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const
{
    const ChainLevelConfig* config = ConfigOf(level);
    if (target == nullptr || !chainPrefab || config == nullptr) {
        return;
    }
    const Vector3 origin = target->MyTransform().Position();
    // Each shot gets this in full, not a part of it: a hit of 100 at a ratio of 0.3 sends out
    // shots of 30.
    const float damage = projectile.GetCurrentDmg() * config->chainDamageRatio;
    for (ITargetAble* next :
         BattleUtils::GetNearbyEnemiesExcluding(origin, target, config->chainRadius, config->chainCount)) {
        // A pooled shot keeps its last skills and knock-back through `Init`, so both are cleared
        // here. Without skills, its hit starts no further chain.
        BaseProjectile::Spawn(chainPrefab)
            .Init()
            .SetHeroId(projectile.HeroId())
            .SetSpecial({})
            .SetInitPosition(origin)
            .SetDmg(damage)
            .SetKnockBack(0)
            .SetTargetCharacter(next)
            .Launch();
    }
}

} // namespace Games::Scripts::Core::Battle
