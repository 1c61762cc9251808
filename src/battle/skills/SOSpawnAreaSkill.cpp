/*
 * On a hit, takes an area object from the pool and hands its damage zone the figures of the
 * skill's level.
 */
#include "battle/skills/SOSpawnAreaSkill.h"

#include "battle/control/BattleSetup.h"
#include "battle/skills/AreaDamageZone.h"
#include "battle/targeting/ITargetAble.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

// Keeps a zone from striking almost without pause: at this interval a duration of 3 has room for
// 60 ticks.
constexpr double SHORTEST_TICK = 0.05;

} // namespace

void AreaLevelConfig::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("damage", damage, AtLeast(0));
    json.Read("duration", duration, AtLeast(0));
    json.Read("tickInterval", tickInterval, AtLeast(SHORTEST_TICK));
    json.Read("radius", radius, AtLeast(0));
}

void SOSpawnAreaSkill::ReadKindFields(JsonObject& json)
{
    json.Require("areaPrefab", areaPrefab);
    LevelledSkill::ReadKindFields(json);
}

void SOSpawnAreaSkill::OnHit(BaseProjectile& /*projectile*/, ITargetAble* target, int level) const
{
    const AreaLevelConfig* config = ConfigOf(level);
    if (target == nullptr || !areaPrefab || config == nullptr) {
        return;
    }
    // The target's position is read once and the area goes under the effects holder, so it does
    // not follow the target.
    const SceneObject* area =
        VelPool::Spawn(areaPrefab, target->MyTransform().Position(), {}, BattleSetup::HolderVfx());
    // A template without the component is still spawned, but receives no figures.
    if (auto* zone = area->Find<AreaDamageZone>()) {
        zone->Init(config->damage, config->duration, config->tickInterval, config->radius);
    }
}

} // namespace Games::Scripts::Core::Battle
