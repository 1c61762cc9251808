// The saved record of the player's heroes: who is unlocked, the pieces collected, and each one's weapons, side upgrades
// and skills. Asking about a hero without an entry adds a locked one, unless said otherwise. Every change saves.
#pragma once

#include "data/heroes/WeaponIds.h"
#include "data/records/BaseDataSave.h"

namespace Games::Scripts::Model {

// The state of one weapon, side upgrade or skill.
struct UpgradeData {
    int UpgradeId = 0;
    int CurrentLevel = 0;
    bool Unlocked = false;

    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;
};

struct HeroUpgradeData {
    int HeroId = 0;
    bool Unlocked = false;
    // Pieces collected toward the unlock.
    int UnlockPeace = 0;
    std::vector<UpgradeData> WeaponUpgrade{
        {LIGHT_WEAPON, 1, true}, {HEAVY_WEAPON, 1, false}, {SPECIAL_WEAPON, 1, false}};
    std::vector<UpgradeData> SideUpgrade;
    std::vector<UpgradeData> SkillUpgrade;

    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;
};

class HeroData final : public BaseDataSave<HeroData> {
public:
    // The highest level of a side upgrade or a skill. Weapons have none.
    static constexpr int maxLevel = 5;

    // Copies of the entries, in stored order. A hero whom the table does not know stays in the save, but is left out.
    std::vector<HeroUpgradeData> GetUnlockedHeroData() const;
    // Adds no entry.
    bool HasUnlockedEntry(int heroId) const;
    bool IsHeroUnlocked(int heroId);
    void UnlockHero(int heroId);
    int GetUnlockPeace(int heroId);
    // Keeps the pieces between none and what the hero needs. Completing them does not unlock the hero.
    void AddUnlockPeace(int heroId, int amount);

    // A weapon id other than 1 to 3 reads as locked at level 1, and cannot be changed.
    int GetWeaponUpgradeLevel(int heroId, int weaponId);
    bool IsWeaponUpgradeUnlocked(int heroId, int weaponId);
    void SetWeaponUpgradeLevel(int heroId, int weaponId, int level);
    void UnlockWeaponUpgrade(int heroId, int weaponId);
    std::vector<UpgradeData> GetWeaponUpgradeList(int heroId);

    // Reading a level adds a missing upgrade, locked at level 1, and saves.
    int GetSideUpgradeLevel(int heroId, int upgradeId);
    void SetSideUpgradeLevel(int heroId, int upgradeId, int level);
    void UnlockSideUpgrade(int heroId, int upgradeId);
    bool IsSideUpgradeUnlocked(int heroId, int upgradeId);

    int GetSkillUpgradeLevel(int heroId, int upgradeId);
    void SetSkillUpgradeLevel(int heroId, int upgradeId, int level);
    void UnlockSkillUpgrade(int heroId, int upgradeId);
    bool IsSkillUpgradeUnlocked(int heroId, int upgradeId);

    // Side upgrades and skills together. Adds no entry.
    int GetTotalUnlockedUpgrades(int heroId) const;

    void InitDefault() override;
    void InitHasKey() override;
    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;

    std::vector<HeroUpgradeData> heroUpgrades;

private:
    HeroUpgradeData& GetOrCreateHero(int heroId);
    static UpgradeData& GetOrCreateUpgrade(std::vector<UpgradeData>& list, int upgradeId, bool defaultUnlocked,
                                           int defaultLevel);
    UpgradeData* GetUpgradeInternal(int heroId, int upgradeId, bool isSkill, bool autoCreate);
    static void EnsureWeaponUpgradeList(HeroUpgradeData& hero);

    UpgradeData ReadWeapon(int heroId, int weaponId);
    UpgradeData* WeaponToChange(int heroId, int weaponId);

    int GetUpgradeLevel(int heroId, int upgradeId, bool isSkill);
    void SetUpgradeLevel(int heroId, int upgradeId, bool isSkill, int level);
    void UnlockUpgrade(int heroId, int upgradeId, bool isSkill);
    bool IsUpgradeUnlocked(int heroId, int upgradeId, bool isSkill);
};

} // namespace Games::Scripts::Model
