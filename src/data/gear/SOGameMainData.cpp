/*
 * Reads the gear tables, a tree of one main object, its list of weapons and the gear entry inside
 * each weapon. Lookups by family search that list directly, and the results of WeaponGears and
 * GetWeaponInfo point into it.
 */
#include "data/gear/SOGameMainData.h"

#include "data/json/AssetFields.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {

void SOGearData::Read(JsonObject& json)
{
    json.Read("idData", idData);
    json.Read("rarityType", rarityType);
    json.Read("costGear", costGear, AtLeast(0));
    json.Read("valuePerCircle", valuePerCircle);
    json.Read("weaponType", weaponType);
    json.Read("diceIcon", diceIcon);
}

void SOWeaponInfo::Read(JsonObject& json)
{
    json.Read("weaponType", weaponType);
    json.Read("soGearData", soGearData);
    // Unlike the castle and enemy tables, this names no stats to ReadStats, so code that uses one
    // must allow for its absence.
    baseStatInfo.stats = ReadStats(json.Get("baseStatInfo"));
    json.Read("baseCostUpgrade", baseCostUpgrade, AtLeast(0));
    json.Read("icon", icon);
}

// If two entries share a family, emplace keeps the first. The map is built anew at each call, and
// its pointers last only as long as the list is unchanged.
std::map<WeaponType, const SOWeaponInfo*> SOWeaponGames::WeaponGears() const
{
    std::map<WeaponType, const SOWeaponInfo*> gears;
    for (const SOWeaponInfo& info : weaponInfos) {
        gears.emplace(info.weaponType, &info);
    }
    return gears;
}

std::vector<SOGearData> SOWeaponGames::GetGearInfo() const
{
    std::vector<SOGearData> gears;
    // Copies the entries in list order, so the caller may change them without touching the table.
    std::ranges::transform(weaponInfos, std::back_inserter(gears), &SOWeaponInfo::soGearData);
    return gears;
}

void SOWeaponGames::Read(JsonObject& json)
{
    json.Read("weaponInfos", weaponInfos);
}

// Static, so it searches the shared instance and not an object at hand.
const SOWeaponInfo* SOGameMainData::GetWeaponInfo(WeaponType weaponType)
{
    return FindBy(Instance()->soWeaponGames.weaponInfos, &SOWeaponInfo::weaponType, weaponType);
}

void SOGameMainData::Read(JsonObject& json)
{
    json.Read("costRerollBase", costRerollBase, AtLeast(0));
    json.Read("soWeaponGames", soWeaponGames);
}

} // namespace Games::Scripts::SOData
