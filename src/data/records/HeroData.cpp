/*
 * Tracks which heroes are unlocked, their pieces, and the levels of their weapon, side and skill
 * upgrades. Entries are made on demand, so even a question about a hero can append one, and a
 * reference into a list is good until the next append. Weapons are read through `ReadWeapon`,
 * which answers defaults for what is absent, and changed through `WeaponToChange`, which first
 * completes the list. Side and skill upgrades share one set of private methods, where a flag picks
 * the list. Unlocking a hero and adding pieces need the hero table to be loaded.
 */
#include "data/records/HeroData.h"

#include "data/heroes/SOHeroDiceData.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/helpers/Saturate.h"

namespace Games::Scripts::Model {
namespace {

// These heroes are unlocked on a first run, and again for a stored record that has no usable hero.
constexpr std::array STARTING_HEROES{1, 3};

// The values of `isSkill`.
constexpr bool SIDE = false;
constexpr bool SKILL = true;

bool IsWeaponId(int weaponId)
{
    return weaponId >= LIGHT_WEAPON && weaponId <= SPECIAL_WEAPON;
}

bool IsKnownHero(int heroId)
{
    const Handle<SOHeroDiceData>& table = SOHeroDiceData::Instance();
    // Before the table is loaded, every hero counts as known. Otherwise a record read that early
    // would seem to have no heroes, and `InitHasKey` would unlock the starting ones.
    return !table || table->FindHero(heroId) != nullptr;
}

int ClampPieces(int heroId, int pieces)
{
    // For a hero who needs 10 pieces, 12 becomes 10 and -3 becomes 0. A hero who is not in the
    // table has a maximum of 0, so the pieces become 0.
    return std::max(0, std::min(pieces, SOHeroDiceData::Instance()->GetMaxUnlockPeace(heroId)));
}

} // namespace

void UpgradeData::Read(JsonObject& json)
{
    json.Read("UpgradeId", UpgradeId);
    json.Read("CurrentLevel", CurrentLevel, AtLeast(0));
    json.Read("Unlocked", Unlocked);
}

void UpgradeData::Write(JsonWriter& json) const
{
    json.Write("UpgradeId", UpgradeId);
    json.Write("CurrentLevel", CurrentLevel);
    json.Write("Unlocked", Unlocked);
}

void HeroUpgradeData::Read(JsonObject& json)
{
    json.Read("HeroId", HeroId);
    json.Read("Unlocked", Unlocked);
    json.Read("UnlockPeace", UnlockPeace, AtLeast(0));
    json.Read("WeaponUpgrade", WeaponUpgrade);
    json.Read("SideUpgrade", SideUpgrade);
    json.Read("SkillUpgrade", SkillUpgrade);
}

void HeroUpgradeData::Write(JsonWriter& json) const
{
    json.Write("HeroId", HeroId);
    json.Write("Unlocked", Unlocked);
    json.Write("UnlockPeace", UnlockPeace);
    json.Write("WeaponUpgrade", WeaponUpgrade);
    json.Write("SideUpgrade", SideUpgrade);
    json.Write("SkillUpgrade", SkillUpgrade);
}

std::vector<HeroUpgradeData> HeroData::GetUnlockedHeroData() const
{
    std::vector<HeroUpgradeData> unlocked;
    std::ranges::copy_if(heroUpgrades, std::back_inserter(unlocked), [this](const HeroUpgradeData& hero) {
        // The second test looks the id up again, so where an id occurs twice, a row counts only if
        // the entry that the other methods find is unlocked as well.
        return hero.Unlocked && HasUnlockedEntry(hero.HeroId) && IsKnownHero(hero.HeroId);
    });
    return unlocked;
}

bool HeroData::HasUnlockedEntry(int heroId) const
{
    // Unlike `IsHeroUnlocked`, this adds no entry for an unknown hero, which lets const methods
    // use it.
    const HeroUpgradeData* hero = FindBy(heroUpgrades, &HeroUpgradeData::HeroId, heroId);
    return hero != nullptr && hero->Unlocked;
}

bool HeroData::IsHeroUnlocked(int heroId)
{
    return GetOrCreateHero(heroId).Unlocked;
}

void HeroData::UnlockHero(int heroId)
{
    HeroUpgradeData& hero = GetOrCreateHero(heroId);
    if (hero.Unlocked) {
        return;
    }
    // Unlocking does not use up the pieces; it only trims them to the hero's range.
    hero.UnlockPeace = ClampPieces(heroId, hero.UnlockPeace);
    hero.Unlocked = true;
    // From here on the hero has an entry for each weapon, with the light one unlocked.
    EnsureWeaponUpgradeList(hero);
    Save();
}

int HeroData::GetUnlockPeace(int heroId)
{
    return GetOrCreateHero(heroId).UnlockPeace;
}

void HeroData::AddUnlockPeace(int heroId, int amount)
{
    HeroUpgradeData& hero = GetOrCreateHero(heroId);
    // The sum saturates before it is clamped. If it wrapped to a negative number, the clamp would
    // turn a large gain into 0.
    hero.UnlockPeace = ClampPieces(heroId, SaturatingAdd(hero.UnlockPeace, amount));
    Save();
}

int HeroData::GetWeaponUpgradeLevel(int heroId, int weaponId)
{
    return ReadWeapon(heroId, weaponId).CurrentLevel;
}

bool HeroData::IsWeaponUpgradeUnlocked(int heroId, int weaponId)
{
    return ReadWeapon(heroId, weaponId).Unlocked;
}

void HeroData::SetWeaponUpgradeLevel(int heroId, int weaponId, int level)
{
    // An id that is not a weapon's gives null, and then nothing is changed or saved. The level is
    // stored as given, without the cap that side and skill upgrades have.
    if (UpgradeData* weapon = WeaponToChange(heroId, weaponId)) {
        weapon->CurrentLevel = level;
        Save();
    }
}

void HeroData::UnlockWeaponUpgrade(int heroId, int weaponId)
{
    if (UpgradeData* weapon = WeaponToChange(heroId, weaponId)) {
        weapon->Unlocked = true;
        Save();
    }
}

std::vector<UpgradeData> HeroData::GetWeaponUpgradeList(int heroId)
{
    HeroUpgradeData& hero = GetOrCreateHero(heroId);
    // Weapons added here stay in memory until the next save. The caller gets a copy, so changing
    // it does not touch the record.
    EnsureWeaponUpgradeList(hero);
    return hero.WeaponUpgrade;
}

int HeroData::GetSideUpgradeLevel(int heroId, int upgradeId)
{
    return GetUpgradeLevel(heroId, upgradeId, SIDE);
}

void HeroData::SetSideUpgradeLevel(int heroId, int upgradeId, int level)
{
    SetUpgradeLevel(heroId, upgradeId, SIDE, level);
}

void HeroData::UnlockSideUpgrade(int heroId, int upgradeId)
{
    UnlockUpgrade(heroId, upgradeId, SIDE);
}

bool HeroData::IsSideUpgradeUnlocked(int heroId, int upgradeId)
{
    return IsUpgradeUnlocked(heroId, upgradeId, SIDE);
}

int HeroData::GetSkillUpgradeLevel(int heroId, int upgradeId)
{
    return GetUpgradeLevel(heroId, upgradeId, SKILL);
}

void HeroData::SetSkillUpgradeLevel(int heroId, int upgradeId, int level)
{
    SetUpgradeLevel(heroId, upgradeId, SKILL, level);
}

void HeroData::UnlockSkillUpgrade(int heroId, int upgradeId)
{
    UnlockUpgrade(heroId, upgradeId, SKILL);
}

bool HeroData::IsSkillUpgradeUnlocked(int heroId, int upgradeId)
{
    return IsUpgradeUnlocked(heroId, upgradeId, SKILL);
}

int HeroData::GetTotalUnlockedUpgrades(int heroId) const
{
    const HeroUpgradeData* hero = FindBy(heroUpgrades, &HeroUpgradeData::HeroId, heroId);
    if (hero == nullptr) {
        return 0;
    }
    // Weapons are left out: two side upgrades and one skill unlocked make 3, whatever the weapons'
    // state.
    return static_cast<int>(std::ranges::count_if(hero->SideUpgrade, &UpgradeData::Unlocked)
                            + std::ranges::count_if(hero->SkillUpgrade, &UpgradeData::Unlocked));
}

void HeroData::InitDefault()
{
    for (const int heroId : STARTING_HEROES) {
        // An entry that already exists keeps its pieces and upgrades and is merely unlocked, which
        // matters when `InitHasKey` calls this on a stored record.
        GetOrCreateHero(heroId).Unlocked = true;
    }
}

void HeroData::InitHasKey()
{
    // Without a hero, no battle could ever be fought.
    if (GetUnlockedHeroData().empty()) {
        // This also covers a record whose unlocked heroes are all missing from the loaded table.
        // The change is not saved here, but goes out with the next save.
        InitDefault();
    }
}

void HeroData::Read(JsonObject& json)
{
    json.Read("heroUpgrades", heroUpgrades);
}

void HeroData::Write(JsonWriter& json) const
{
    json.Write("heroUpgrades", heroUpgrades);
}

HeroUpgradeData& HeroData::GetOrCreateHero(int heroId)
{
    HeroUpgradeData* hero = FindBy(heroUpgrades, &HeroUpgradeData::HeroId, heroId);
    return hero != nullptr ? *hero : heroUpgrades.emplace_back(heroId);
}

UpgradeData& HeroData::GetOrCreateUpgrade(std::vector<UpgradeData>& list, int upgradeId, bool defaultUnlocked,
                                          int defaultLevel)
{
    UpgradeData* upgrade = FindBy(list, &UpgradeData::UpgradeId, upgradeId);
    // The defaults apply to a new entry only; one that is found keeps its level and state.
    return upgrade != nullptr ? *upgrade : list.emplace_back(upgradeId, defaultLevel, defaultUnlocked);
}

UpgradeData* HeroData::GetUpgradeInternal(int heroId, int upgradeId, bool isSkill, bool autoCreate)
{
    HeroUpgradeData& hero = GetOrCreateHero(heroId);
    std::vector<UpgradeData>& list = isSkill ? hero.SkillUpgrade : hero.SideUpgrade;
    // A new side or skill upgrade starts locked at level 1. Without `autoCreate` the answer can be
    // null, though the hero's own entry is created either way.
    return autoCreate ? &GetOrCreateUpgrade(list, upgradeId, false, 1)
                      : FindBy(list, &UpgradeData::UpgradeId, upgradeId);
}

void HeroData::EnsureWeaponUpgradeList(HeroUpgradeData& hero)
{
    for (const int weaponId : WEAPON_IDS) {
        // Only missing weapons are added, so repeated calls change nothing.
        GetOrCreateUpgrade(hero.WeaponUpgrade, weaponId, weaponId == LIGHT_WEAPON, 1);
    }
}

UpgradeData HeroData::ReadWeapon(int heroId, int weaponId)
{
    if (IsWeaponId(weaponId)) {
        const std::vector<UpgradeData>& weapons = GetOrCreateHero(heroId).WeaponUpgrade;
        const UpgradeData* weapon = FindBy(weapons, &UpgradeData::UpgradeId, weaponId);
        // A list shorter than the id is treated as incomplete: with two entries, weapon 3 reads as
        // its default. `WeaponToChange` completes the list before any change, so changed weapons
        // pass this test.
        if (weapon != nullptr && std::ssize(weapons) >= weaponId) {
            return *weapon;
        }
    }
    // Nothing is added to the weapon list here. The default matches what `EnsureWeaponUpgradeList`
    // would create: level 1, with only the light weapon unlocked.
    return {weaponId, 1, weaponId == LIGHT_WEAPON};
}

UpgradeData* HeroData::WeaponToChange(int heroId, int weaponId)
{
    if (!IsWeaponId(weaponId)) {
        return nullptr;
    }
    HeroUpgradeData& hero = GetOrCreateHero(heroId);
    // This must come before the search: it guarantees that a valid id is found, and its appends
    // could move an entry found earlier.
    EnsureWeaponUpgradeList(hero);
    return FindBy(hero.WeaponUpgrade, &UpgradeData::UpgradeId, weaponId);
}

int HeroData::GetUpgradeLevel(int heroId, int upgradeId, bool isSkill)
{
    const int level = GetUpgradeInternal(heroId, upgradeId, isSkill, true)->CurrentLevel;
    // Asking for a level may have created the entry, so even this read writes the record to the
    // store.
    Save();
    return level;
}

void HeroData::SetUpgradeLevel(int heroId, int upgradeId, bool isSkill, int level)
{
    // Levels above `maxLevel` are cut down to it. Whether the upgrade is unlocked stays as it was.
    GetUpgradeInternal(heroId, upgradeId, isSkill, true)->CurrentLevel = std::min(level, maxLevel);
    Save();
}

void HeroData::UnlockUpgrade(int heroId, int upgradeId, bool isSkill)
{
    GetUpgradeInternal(heroId, upgradeId, isSkill, true)->Unlocked = true;
    Save();
}

bool HeroData::IsUpgradeUnlocked(int heroId, int upgradeId, bool isSkill)
{
    // Creation is turned off, so an upgrade without an entry counts as locked and none is added
    // for it.
    const UpgradeData* upgrade = GetUpgradeInternal(heroId, upgradeId, isSkill, false);
    return upgrade != nullptr && upgrade->Unlocked;
}

} // namespace Games::Scripts::Model
