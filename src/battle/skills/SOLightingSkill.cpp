/*
 * Damages several enemies around the one that was hit, at once and without a projectile, and draws
 * a bolt to each. The bolts form one line, from the shot to the first victim and from there to the
 * next. The enemy that was hit is left out, since it is the centre of the search.
 */
#include "battle/skills/SOLightingSkill.h"

#include "battle/control/BattleSetup.h"
#include "battle/projectiles/BaseProjectile.h"
#include "engine/effects/LightningLine.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

// The bolt runs this itself, so that it ends with the bolt's use if the battle does first.
Routine IEReturnAfter(Handle<SceneObject> bolt, float seconds)
{
    co_await Seconds(seconds);
    VelPool::DeSpawn(bolt);
}

} // namespace

void LightningLevelConfig::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("lightningCount", lightningCount, SKILL_COUNT_BOUNDS);
    json.Read("lightningDamageRatio", lightningDamageRatio, AtLeast(0));
    json.Read("lightningRadius", lightningRadius, AtLeast(0));
    json.Read("lightningDuration", lightningDuration, AtLeast(0));
}

void SOLightingSkill::ReadKindFields(JsonObject& json)
{
    json.Require("lightningPrefab", lightningPrefab);
    LevelledSkill::ReadKindFields(json);
}

void SOLightingSkill::OnHit(BaseProjectile& projectile, ITargetAble* target, int level) const
{
    const LightningLevelConfig* config = ConfigOf(level);
    // A shot that lands without a target has no centre to search around, so it makes no lightning.
    if (target == nullptr || !lightningPrefab || config == nullptr) {
        return;
    }
    const Vector3 from = projectile.Object().Position();
    // The same for each victim, however far along the line: 40 at a ratio of 0.5 deals 20 to each.
    const float damage = projectile.GetCurrentDmg() * config->lightningDamageRatio;
    const TargetList victims = BattleUtils::GetNearbyEnemiesExcluding(target->MyTransform().Position(), target,
                                                                      config->lightningRadius, config->lightningCount);
    SceneObject* start = &projectile.Object();
    for (ITargetAble* victim : victims) {
        // The list was made before the loop, and a victim may have died since. Skipping it leaves
        // `start` alone, so the next bolt joins on to the last one struck.
        if (victim->IsDie()) {
            continue;
        }
        // `from` just places the spawned object. The line itself is given its ends as objects
        // below.
        LightningLine& bolt = VelPool::Spawn(lightningPrefab, from, {}, BattleSetup::HolderVfx());
        bolt.startObject = start;
        bolt.startOffset = Vector3(0);
        bolt.endObject = victim->PosByHits();
        bolt.endOffset = Vector3(0);
        bolt.Trigger();
        // The wait runs beside this loop, so the later bolts and their damage do not wait for this
        // one to disappear.
        bolt.StartRoutine(IEReturnAfter(bolt.Object(), config->lightningDuration));

        victim->TakenDamage(damage, victim->MyTransform().Position(), Vector3(0), Colors::CLEAR);
        // The next bolt begins where this one ended.
        start = &victim->PosByHits();
    }
}

} // namespace Games::Scripts::Core::Battle
