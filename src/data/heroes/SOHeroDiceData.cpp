/*
 * Finds heroes and their weapons, and combines the table with the player's record to tell what is
 * unlocked, which hero comes next and what can be bought. The table supplies prices and
 * requirements, while PlayerModel holds levels, pieces and currency, so the answers change with
 * the record and nothing is cached. Affordability runs from any hero, to one hero, to NextPrice
 * for each of its weapons.
 */
#include "data/heroes/SOHeroDiceData.h"

#include "data/json/AssetFields.h"
#include "data/json/ListFields.h"
#include "data/records/PlayerModel.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {
namespace {

// What the player would pay next for the weapon, if there is anything to buy.
std::optional<float> NextPrice(int heroId, const SOWeaponData& weapon)
{
    // No value means there is nothing to buy, which differs from a price of 0, a price that any
    // balance of 0 or more meets.
    HeroData& heroes = PlayerModel::HeroData();
    if (!heroes.IsWeaponUpgradeUnlocked(heroId, weapon.id)) {
        // The special weapon is not for sale until the heavy one is unlocked; the other weapons do
        // not wait.
        const bool mustWait = weapon.id == SPECIAL_WEAPON && !heroes.IsWeaponUpgradeUnlocked(heroId, HEAVY_WEAPON);
        return mustWait ? std::nullopt : std::optional(static_cast<float>(weapon.unlockPrice));
    }
    const int level = heroes.GetWeaponUpgradeLevel(heroId, weapon.id);
    // The cost is looked up by the level already reached, so the last level must be ruled out
    // first.
    const bool isMaxed = level == SOWeaponData::GetLevelCount() || !weapon.CanBeUpgraded();
    return isMaxed ? std::nullopt : std::optional(weapon.GetCostUpgradeByLevel(level));
}

} // namespace

const SOWeaponData* HeroDice::GetWeaponDataByID(int weaponId) const
{
    // Null when the hero has no weapon with this id.
    return FindBy(weaponData, &SOWeaponData::id, weaponId);
}

void HeroDice::Read(JsonObject& json)
{
    // An id of 0 means "no hero" to a slot.
    json.Read("id", id, AtLeast(1));
    // At least 1, so the 0 that GetMaxUnlockPeace gives for an unknown hero cannot be a real
    // requirement.
    json.Read("peaceRequired", peaceRequired, AtLeast(1));
    json.Read("available", available);
    json.Read("heroName", heroName);
    json.Require("heroPrefab", heroPrefab);
    json.Read("heroFullIcon", heroFullIcon);
    json.Read("underDiceIcon", underDiceIcon);
    json.Read("lockedIcon", lockedIcon);
    json.Read("inProgressIcon", inProgressIcon);
    json.Read("diceColor", diceColor);

    json.Require("weaponData", weaponData);
    // Compares length as well as order, so a missing or extra weapon is refused like a swapped
    // one.
    if (!std::ranges::equal(weaponData, WEAPON_IDS, {}, &SOWeaponData::id)) {
        json.Get("weaponData").Fail("a hero needs the weapons 1, 2 and 3, in that order");
    }
}

const HeroDice* SOHeroDiceData::FindHero(int heroId) const
{
    return FindBy(heroDices, &HeroDice::id, heroId);
}

const std::vector<SOWeaponData>* SOHeroDiceData::GetWeaponsDataByID(int heroID) const
{
    const HeroDice* hero = FindHero(heroID);
    return hero != nullptr ? &hero->weaponData : nullptr;
}

const SOWeaponData* SOHeroDiceData::GetWeaponDataByID(int heroID, int weaponID) const
{
    // Null for an unknown hero as well as for an unknown weapon; the caller cannot tell which.
    const HeroDice* hero = FindHero(heroID);
    return hero != nullptr ? hero->GetWeaponDataByID(weaponID) : nullptr;
}

int SOHeroDiceData::GetMaxUnlockPeace(int heroId) const
{
    const HeroDice* hero = FindHero(heroId);
    return hero != nullptr ? hero->peaceRequired : 0;
}

Sprite SOHeroDiceData::GetProgressIcon(int heroId) const
{
    const HeroDice* hero = FindHero(heroId);
    // An unknown hero gets a default sprite instead of an error.
    return hero != nullptr ? hero->inProgressIcon : Sprite();
}

std::vector<int> SOHeroDiceData::GetUnlockedHeroIds() const
{
    std::vector<int> ids;
    for (const HeroDice& hero : heroDices) {
        // A hero marked unavailable is left out even if the player's record has it unlocked.
        if (hero.available && PlayerModel::HeroData().HasUnlockedEntry(hero.id)) {
            ids.push_back(hero.id);
        }
    }
    return ids;
}

// Closest means first in table order, not fewest pieces missing. A hero that needs 10 pieces is
// returned while the player has 9, but is passed over at 10 even if still locked. The answer 0
// stands for no hero, which is why loaded ids start at 1.
int SOHeroDiceData::GetClosestLockedHeroId() const
{
    HeroData& record = PlayerModel::HeroData();
    for (const HeroDice& hero : heroDices) {
        if (hero.available && hero.id != 0 && !record.IsHeroUnlocked(hero.id)
            && record.GetUnlockPeace(hero.id) < hero.peaceRequired) {
            return hero.id;
        }
    }
    return 0;
}

// True when the balance covers at least one weapon's next price by itself; prices are not added
// up. An unknown or unavailable hero gives false.
bool SOHeroDiceData::HasEnoughCurrencyForWeaponUpgrade(int heroId) const
{
    const HeroDice* hero = FindHero(heroId);
    if (hero == nullptr || !hero->available) {
        return false;
    }
    // Each hero has a currency of its own, so one hero's balance does not help another.
    const auto amount = static_cast<float>(PlayerModel::CurrencyData().GetHeroCurrency(heroId).Amount);
    return std::ranges::any_of(hero->weaponData, [&](const SOWeaponData& weapon) {
        const std::optional<float> price = NextPrice(heroId, weapon);
        return price && amount >= *price;
    });
}

bool SOHeroDiceData::HasEnoughCurrencyForAnyWeaponUpgrade() const
{
    // Looks each hero up again by id, so the availability test applies here too, and stops at the
    // first that can afford something.
    return std::ranges::any_of(heroDices,
                               [this](const HeroDice& hero) { return HasEnoughCurrencyForWeaponUpgrade(hero.id); });
}

void SOHeroDiceData::Read(JsonObject& json)
{
    json.Read("defaultSideCount", defaultSideCount);
    // Applies each hero's own checks as its entry is read, and refuses a table without heroes.
    RequireEntries(json, "heroDices", heroDices);
}

} // namespace Games::Scripts::SOData
