/*
 * Answers a hit by launching another shot from the same place at a further enemy. The new shot
 * carries the same skills, so its own hit comes back here, and the bounce count that it carries is
 * what ends the series.
 */
#include "battle/skills/SOBounceSkill.h"

#include "battle/projectiles/BaseProjectile.h"

namespace Games::Scripts::Core::Battle {
namespace {

ITargetAble* NextTarget(Vector3 position, const ITargetAble* hit, float radius)
{
    // The hit is null when an arc lands after its target has died. With nobody to leave out, the
    // first enemy in the list is taken.
    if (hit != nullptr) {
        return BattleUtils::FindNearestEnemyExcluding(position, hit, radius);
    }
    const TargetList inRange = BattleUtils::LstTargetEnemyInRange(position, radius);
    return inRange.empty() ? nullptr : inRange.front();
}

} // namespace

void BounceLevelConfig::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("maxBounces", maxBounces, SKILL_COUNT_BOUNDS);
    // There is no upper limit, so a value above 1 makes the bounces stronger.
    json.Read("damageDecay", damageDecay, AtLeast(0));
    json.Read("searchRadius", searchRadius, AtLeast(0));
}

void SOBounceSkill::ReadKindFields(JsonObject& json)
{
    json.Require("bouncePrefab", bouncePrefab);
    LevelledSkill::ReadKindFields(json);
}

void SOBounceSkill::OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const
{
    const BounceLevelConfig* config = ConfigOf(level);
    const int bounces = projectile.GetBounceCount();
    // With `maxBounces` at 2, shots with counts 0 and 1 send one on, and the shot with count 2
    // does not.
    if (!bouncePrefab || config == nullptr || bounces >= config->maxBounces) {
        return;
    }
    const Vector3 position = projectile.Object().Position();
    ITargetAble* next = NextTarget(position, target, config->searchRadius);
    if (next == nullptr) {
        return;
    }
    // `SetSpecial` comes before `SetDmg`, so that the skills do not change the inherited damage a
    // second time. With a decay of 0.7, 100 becomes 70 at the first bounce and stays 70 after it.
    BaseProjectile::Spawn(bouncePrefab)
        .Init()
        .SetHeroId(projectile.HeroId())
        .SetSpecial(projectile.GetSkills())
        .SetInitPosition(position)
        .SetDmg(projectile.GetCurrentDmg() * (bounces == 0 ? config->damageDecay : 1))
        .SetBounceCount(bounces + 1)
        .SetKnockBack(projectile.GetCurrentKnockBack())
        .SetTargetCharacter(next)
        .Launch();
}

} // namespace Games::Scripts::Core::Battle
