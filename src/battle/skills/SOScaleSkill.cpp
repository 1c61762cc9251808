/*
 * Applies one level's factors to a projectile in OnApply: blast radius, then damage, then visible
 * size with its tween time. ConfigOf picks the level's figures, which Read takes from the JSON.
 */
#include "battle/skills/SOScaleSkill.h"

#include "battle/projectiles/BaseProjectile.h"

namespace Games::Scripts::Core::Battle {

void ScaleLevelConfig::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("radiusMultiplier", radiusMultiplier, AtLeast(0));
    json.Read("damageMultiplier", damageMultiplier, AtLeast(0));
    json.Read("transformScale", transformScale, AtLeast(0));
    json.Read("scaleTweenDuration", scaleTweenDuration, AtLeast(0));
}

void SOScaleSkill::OnApply(BaseProjectile& projectile, int level) const
{
    // A level for which ConfigOf finds no figures leaves the projectile as it was.
    if (const ScaleLevelConfig* config = ConfigOf(level)) {
        projectile.ScaleAoeRadius(config->radiusMultiplier);
        projectile.ScaleDamage(config->damageMultiplier);
        projectile.ScaleTransform(config->transformScale, config->scaleTweenDuration);
    }
}

} // namespace Games::Scripts::Core::Battle
