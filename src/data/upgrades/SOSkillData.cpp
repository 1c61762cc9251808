/*
 * Reads a skill's fields and level rows from JSON, and answers what a level costs, how it is
 * described and which weapons carry the skill. Price and description both go through
 * `GetLevelSkillValue`, which returns a pointer to the row itself, or null.
 */
#include "data/upgrades/SOSkillData.h"

#include "data/json/AssetFields.h"
#include "data/records/PlayerModel.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {

void LevelSkillValue::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("price", price, AtLeast(0));
    json.Read("skillDescription", skillDescription);
}

const LevelSkillValue* SOSkillData::GetLevelSkillValue(int level) const
{
    // Matched by the row's own level, not by its place in the list.
    return FindBy(levelData, &LevelSkillValue::level, level);
}

int SOSkillData::GetPrice(int level) const
{
    const LevelSkillValue* row = GetLevelSkillValue(level);
    // A row may itself cost 0, so only `GetLevelSkillValue` tells a free level from one without a
    // row.
    return row != nullptr ? row->price : 0;
}

std::string SOSkillData::GetSkillDescription(int level) const
{
    const LevelSkillValue* row = GetLevelSkillValue(level);
    return row != nullptr ? row->skillDescription : "";
}

bool SOSkillData::AppliesToWeapon(int weaponId) const
{
    return applyToWeapons.empty() || std::ranges::find(applyToWeapons, weaponId) != applyToWeapons.end();
}

bool SOSkillData::AppliesToAnUnlockedWeapon(int heroId) const
{
    return applyToWeapons.empty() || std::ranges::any_of(applyToWeapons, [heroId](int weaponId) {
               return PlayerModel::HeroData().IsWeaponUpgradeUnlocked(heroId, weaponId);
           });
}

void SOSkillData::Read(JsonObject& json)
{
    json.Read("id", id);
    json.Read("title", title);
    json.Read("skillIcon", skillIcon);
    json.Read("applyToWeapons", applyToWeapons, Between(LIGHT_WEAPON, SPECIAL_WEAPON));
    json.Read("levelData", levelData);
    // Last, so that the kind finds the shared fields already read.
    ReadKindFields(json);
}

} // namespace Games::Scripts::SOData
