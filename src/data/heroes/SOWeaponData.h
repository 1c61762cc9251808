// One weapon of a hero, whose entry in the dice table holds it. Prices are in that hero's own currency.
#pragma once

#include "data/Prelude.h"
#include "data/heroes/WeaponIds.h"
#include "foundation/json/JsonReader.h"

#include <limits>

namespace Games::Scripts::SOData {

struct SOWeaponData {
    int id = LIGHT_WEAPON;
    float knockbackAmount = 0;
    int unlockPrice = 40;
    int baseCost = 40;
    float baseDamage = 2;
    float increaseDamagePerLevel = 1;
    int increaseCostPerLevel = 5;

    float GetDamageByLevel(int level) const;
    // What it costs to go from this level to the next. `CeilToInt` turns it into a price without overflowing.
    float GetCostUpgradeByLevel(int level) const;
    float DamageDiff(int /*level*/) const { return increaseDamagePerLevel; }
    // One that gains no damage shows "MAX", and its levels are not for sale.
    bool CanBeUpgraded() const { return increaseDamagePerLevel > 0; }
    static int GetLevelCount() { return std::numeric_limits<int>::max(); }

    void Read(JsonObject& json);
};

} // namespace Games::Scripts::SOData
