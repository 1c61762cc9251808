/*
 * Damage and upgrade cost each grow in a straight line from a base value, by a fixed step for each
 * level above the first.
 */
#include "data/heroes/SOWeaponData.h"

#include "foundation/helpers/Saturate.h"

namespace Games::Scripts::SOData {
namespace {

// A push across the whole field.
constexpr float STRONGEST_KNOCKBACK = 24;

int LevelsAboveFirst(int level)
{
    // Level 0 or less counts as level 1.
    return std::max(level, 1) - 1;
}

} // namespace

float SOWeaponData::GetDamageByLevel(int level) const
{
    return baseDamage + increaseDamagePerLevel * static_cast<float>(LevelsAboveFirst(level));
}

float SOWeaponData::GetCostUpgradeByLevel(int level) const
{
    // The product is taken in 64 bits, so a high level cannot overflow before it is saturated.
    // With the defaults, level 3 costs 40 + 5 * 2 = 50.
    return static_cast<float>(Saturate(baseCost + std::int64_t{increaseCostPerLevel} * LevelsAboveFirst(level)));
}

void SOWeaponData::Read(JsonObject& json)
{
    json.Read("id", id, Between(LIGHT_WEAPON, SPECIAL_WEAPON));
    json.Read("knockbackAmount", knockbackAmount, Between(0, STRONGEST_KNOCKBACK));
    json.Read("unlockPrice", unlockPrice, AtLeast(0));
    json.Read("baseCost", baseCost, AtLeast(0));
    json.Read("baseDamage", baseDamage, AtLeast(0));
    json.Read("increaseDamagePerLevel", increaseDamagePerLevel, AtLeast(0));
    json.Read("increaseCostPerLevel", increaseCostPerLevel, AtLeast(0));
}

} // namespace Games::Scripts::SOData
