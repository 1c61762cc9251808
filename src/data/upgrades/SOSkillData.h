// The base of a special skill, which changes what a hero's projectiles do. The upgrade catalogue holds it, and it keeps
// no state. Its kinds belong to the battle, and make themselves known through `SkillKinds`.
#pragma once

#include "data/BattleTypes.h"
#include "data/Prelude.h"
#include "engine/render/Sprite.h"
#include "foundation/json/JsonReader.h"

namespace Games::Scripts::SOData {

struct LevelSkillValue {
    int level = 1;
    // In skill bottles, as the skill book shows it while the skill is at this level.
    int price = 0;
    std::string skillDescription;

    void Read(JsonObject& json);
};

class SOSkillData {
public:
    virtual ~SOSkillData() = default;

    // When a projectile is handed the skill, and when that projectile hits. An arc may land on no target.
    virtual void OnApply(Core::Battle::BaseProjectile& /*projectile*/, int /*level*/) const {}
    virtual void OnHit(Core::Battle::BaseProjectile& /*projectile*/, Core::Battle::ITargetAble* /*target*/,
                       int /*level*/) const
    {
    }

    // For a level without a row: null, 0 and the empty text.
    const LevelSkillValue* GetLevelSkillValue(int level) const;
    int GetPrice(int level) const;
    std::string GetSkillDescription(int level) const;

    bool AppliesToWeapon(int weaponId) const;
    // Whether the player has unlocked any weapon of that hero whose shots would carry the skill.
    bool AppliesToAnUnlockedWeapon(int heroId) const;

    void Read(JsonObject& json);

    int id = 1;
    std::string title;
    Sprite skillIcon;
    // Empty for every weapon.
    std::vector<int> applyToWeapons;
    std::vector<LevelSkillValue> levelData;

protected:
    // The fields that a kind adds: its template and its `levelConfigs`.
    virtual void ReadKindFields(JsonObject& json) = 0;
};

using SkillRef = std::shared_ptr<const SOSkillData>;

} // namespace Games::Scripts::SOData
