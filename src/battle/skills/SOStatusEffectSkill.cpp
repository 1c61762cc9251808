/*
 * Passes a hit on to InflictStatus with the effect template and the target, along with a callback
 * that offers the level's damage and duration.
 */
#include "battle/skills/SOStatusEffectSkill.h"

#include "battle/status/InflictStatus.h"
#include "battle/targeting/ITargetAble.h"

namespace Games::Scripts::Core::Battle {

void StatusEffectLevelConfig::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("damage", damage, AtLeast(0));
    json.Read("duration", duration, AtLeast(0));
}

void SOStatusEffectSkill::ReadKindFields(JsonObject& json)
{
    json.Require("effectPrefab", effectPrefab);
    LevelledSkill::ReadKindFields(json);
}

void SOStatusEffectSkill::OnHit(BaseProjectile& /*projectile*/, ITargetAble* target, int level) const
{
    // The level is looked up before the call. Without figures for it the effect is still
    // requested, and only SetDamageInit is skipped.
    InflictStatus(effectPrefab, target, [config = ConfigOf(level)](BaseStatusEffect& effect) {
        if (config != nullptr) {
            effect.SetDamageInit(config->damage, config->duration);
        }
    });
}

} // namespace Games::Scripts::Core::Battle
