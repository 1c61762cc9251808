// The heroes with their weapons, and the die that each starts a battle with, from `content/data/heroes.json`.
#pragma once

#include "data/BattleTypes.h"
#include "data/heroes/SOWeaponData.h"
#include "data/upgrades/PlusSideValue.h"
#include "engine/render/Sprite.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

struct HeroDice {
    int id = 1;
    // The pieces that unlock the hero.
    int peaceRequired = 10;
    // A hero who is not available is left out of the hero screens, the rewards and the badges.
    bool available = true;
    std::string heroName = "Archer";
    Template<Core::Battle::Hero> heroPrefab;
    Sprite heroFullIcon;
    Sprite underDiceIcon;
    Sprite lockedIcon;
    // The picture of a piece.
    Sprite inProgressIcon;
    Color diceColor = Colors::WHITE;
    // A loaded table always has weapons 1, 2 and 3, in that order.
    std::vector<SOWeaponData> weaponData;

    const SOWeaponData* GetWeaponDataByID(int weaponId) const;
    void Read(JsonObject& json);
};

class SOHeroDiceData final : public ScriptableObjectSingleton<SOHeroDiceData> {
public:
    // For a hero who is not in the table, these answer null, 0 or an empty sprite.
    const HeroDice* FindHero(int heroId) const;
    const std::vector<SOWeaponData>* GetWeaponsDataByID(int heroID) const;
    const SOWeaponData* GetWeaponDataByID(int heroID, int weaponID) const;
    int GetMaxUnlockPeace(int heroId) const;
    int GetPeaceRequired(int heroId) const { return GetMaxUnlockPeace(heroId); }
    Sprite GetProgressIcon(int heroId) const;

    // The player's available heroes, in table order.
    std::vector<int> GetUnlockedHeroIds() const;
    // Who gets the pieces of a win: the first locked hero who still lacks some, or 0.
    int GetClosestLockedHeroId() const;

    // Whether the hero's own currency buys a weapon or a weapon level.
    bool HasEnoughCurrencyForWeaponUpgrade(int heroId) const;
    bool HasEnoughCurrencyForAnyWeaponUpgrade() const;

    void Read(JsonObject& json);

    // The shots on each face.
    std::vector<PlusSideValue> defaultSideCount{{1, 9}, {2, 5}, {3, 3}, {4, 4}, {5, 3}, {6, 2}};
    std::vector<HeroDice> heroDices;
};

} // namespace Games::Scripts::SOData
