/*
 * Rolls against the level's chance on each hit and, on success, launches the pieces from the
 * projectile's own position. Each piece takes over hero, knock-back and a share of the current
 * damage, and is launched with the struck target's transform.
 */
#include "battle/skills/SOSplitSkill.h"

#include "battle/projectiles/BaseProjectile.h"
#include "battle/projectiles/Fan.h"
#include "engine/core/Random.h"

namespace Games::Scripts::Core::Battle {

void SplitLevelConfig::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("splitChance", splitChance, Between(0, 1));
    json.Read("count", count, SKILL_COUNT_BOUNDS);
    json.Read("angle", angle, Between(0, 180));
    json.Read("damageRatio", damageRatio, AtLeast(0));
}

void SOSplitSkill::ReadKindFields(JsonObject& json)
{
    json.Require("splitPrefab", splitPrefab);
    LevelledSkill::ReadKindFields(json);
}

void SOSplitSkill::OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const
{
    const SplitLevelConfig* config = ConfigOf(level);
    if (target == nullptr || !splitPrefab || config == nullptr || Random::Value() > config->splitChance) {
        return;
    }
    SpecialSkills inherited = projectile.GetSkills();
    // Works on a copy, so the projectile keeps its own list. If the pieces carried this skill too,
    // each of their hits could split again.
    std::erase_if(inherited, [this](const SpecialSkill& skill) { return skill.id == id; });

    // Level with the ground: an arc comes down steeply, and pieces that kept its slope would pass under everyone.
    const Vector3 onward(Normalized(XY(projectile.LastMoveDir())), 0);
    // The ratio applies to each piece, not to the fan: a shot of 40 damage with ratio 0.5 and
    // count 2 gives two pieces of 20.
    for (int i = 0; i < config->count; ++i) {
        BaseProjectile::Spawn(splitPrefab)
            .Init()
            .SetHeroId(projectile.HeroId())
            .SetSpecial(inherited)
            .SetInitPosition(projectile.Object().Position())
            .SetDmg(config->damageRatio * projectile.GetCurrentDmg())
            .SetKnockBack(projectile.GetCurrentKnockBack())
            .LaunchAtDirection(Quaternion::AboutZ(FanAngle(i, config->count, config->angle)) * onward,
                               &target->MyTransform());
    }
}

} // namespace Games::Scripts::Core::Battle
