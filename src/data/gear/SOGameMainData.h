// The gear tables, from `content/data/gear.json`. No rule of the game draws on them.
#pragma once

#include "data/Prelude.h"
#include "data/gear/GearTypes.h"
#include "data/stats/CharacterStatInfo.h"
#include "engine/render/Sprite.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

#include <map>

namespace Games::Scripts::SOData {

// The gear entry nested in a weapon.
struct SOGearData {
    int idData = 0;
    RarityType rarityType = RarityType::Common;
    int costGear = 0;
    float valuePerCircle = 0;
    // Read separately from the weapon's own family; reading does not compare the two.
    WeaponType weaponType = WeaponType::Rocket;
    Sprite diceIcon;

    void Read(JsonObject& json);
};

// One weapon family with its gear entry, base stats and upgrade cost.
struct SOWeaponInfo {
    // The enum is written with its namespace because the method WeaponType below hides the plain
    // name inside this struct.
    Scripts::WeaponType weaponType = Scripts::WeaponType::Rocket;
    SOGearData soGearData;
    CharacterStatInfo baseStatInfo;
    float baseCostUpgrade = 0;
    Sprite icon;

    // Answers true for every weapon, whatever the player's progress.
    static bool IsUnlock() { return true; }
    Scripts::WeaponType WeaponType() const { return weaponType; }
    const SOGearData& GetSoGearData() const { return soGearData; }
    float BaseCostUpgrade() const { return baseCostUpgrade; }
    // Returns a vector of the caller's own, so adding or removing entries leaves the table alone.
    std::vector<BaseStat> GetBaseStat() const { return baseStatInfo.CloneBaseState(); }

    void Read(JsonObject& json);
};

// Keeps the weapons in file order; nothing here demands that their families differ.
struct SOWeaponGames {
    std::vector<SOWeaponInfo> weaponInfos;

    std::map<WeaponType, const SOWeaponInfo*> WeaponGears() const;
    std::vector<SOGearData> GetGearInfo() const;

    void Read(JsonObject& json);
};

// The root of the tables. Weapons are reached through the static lookup, which goes by family.
class SOGameMainData final : public ScriptableObjectSingleton<SOGameMainData> {
public:
    // Null when there is none.
    static const SOWeaponInfo* GetWeaponInfo(WeaponType weaponType);

    void Read(JsonObject& json);

    int costRerollBase = 0;
    SOWeaponGames soWeaponGames;
};

} // namespace Games::Scripts::SOData
