/*
 * Checks how the record of heroes, their pieces, weapons and upgrades is changed, limited and
 * saved. PlayerModel::HeroData() is the live record and HeroData::Create() reads the stored one,
 * so comparing them shows whether a change was saved. Where a test needs a particular save, it
 * writes the JSON before the record is first read.
 */
#include "data/HeroTableTest.h"

namespace Games::Scripts {
namespace {

using HeroDataTest = HeroTableTest;

TEST_F(HeroDataTest, PiecesStayWithinWhatTheHeroNeedsAndUnlockNobody)
{
    HeroData& heroes = PlayerModel::HeroData();
    heroes.AddUnlockPeace(2, 4);
    // 4 and the largest int would overflow a plain sum; the count stops at the ten pieces the hero
    // needs.
    heroes.AddUnlockPeace(2, std::numeric_limits<int>::max());
    EXPECT_EQ(HeroData::Create().GetUnlockPeace(2), 10);
    EXPECT_FALSE(heroes.IsHeroUnlocked(2));

    heroes.AddUnlockPeace(2, -20);
    // Hero 99 is not in the table, so its pieces are not kept.
    heroes.AddUnlockPeace(99, 3);
    EXPECT_EQ(heroes.GetUnlockPeace(2), 0);
    EXPECT_EQ(heroes.GetUnlockPeace(99), 0);

    heroes.UnlockHero(2);
    EXPECT_TRUE(HeroData::Create().IsHeroUnlocked(2));
}

TEST_F(HeroDataTest, OnlyReadingAnUpgradesLevelSaves)
{
    HeroData& heroes = PlayerModel::HeroData();
    EXPECT_FALSE(heroes.IsSkillUpgradeUnlocked(2, 7));
    heroes.UnlockHero(1);
    // Still the two heroes of a first run: asking whether a skill is unlocked added no entry for
    // hero 2.
    EXPECT_EQ(HeroData::Create().heroUpgrades.size(), 2U);

    EXPECT_EQ(heroes.GetSkillUpgradeLevel(2, 7), 1);
    // Reading the level did add hero 2, as the third entry, with skill 7 at level 1 but still
    // locked.
    EXPECT_EQ(HeroData::Create().heroUpgrades.at(2).SkillUpgrade.size(), 1U);
    EXPECT_FALSE(heroes.IsSkillUpgradeUnlocked(2, 7));
}

TEST_F(HeroDataTest, SidesAndSkillsAreKeptApartAndCapped)
{
    HeroData& heroes = PlayerModel::HeroData();
    // Side and skill share the id 4 on purpose. The side's 9 is cut to 5, while the skill keeps
    // its 0.
    heroes.SetSideUpgradeLevel(1, 4, 9);
    heroes.SetSkillUpgradeLevel(1, 4, 0);
    heroes.UnlockSideUpgrade(1, 4);
    heroes.UnlockSkillUpgrade(1, 5);

    EXPECT_EQ(heroes.GetSideUpgradeLevel(1, 4), 5);
    EXPECT_EQ(heroes.GetSkillUpgradeLevel(1, 4), 0);
    EXPECT_TRUE(heroes.IsSideUpgradeUnlocked(1, 4));
    EXPECT_FALSE(heroes.IsSkillUpgradeUnlocked(1, 4));
    EXPECT_EQ(heroes.GetTotalUnlockedUpgrades(1), 2);
    EXPECT_EQ(heroes.GetTotalUnlockedUpgrades(8), 0);
}

TEST_F(HeroDataTest, AnySaveOffersSomeHeroAndOnlyKnownOnes)
{
    // A locked hero or one unknown to the table is not offered. If nobody is left, heroes 1 and 3
    // step in; in the last case hero 2 is enough.
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {R"({"HeroId":2})", {1, 3}},
        {R"({"HeroId":91,"Unlocked":true})", {1, 3}},
        {R"({"HeroId":91,"Unlocked":true},{"HeroId":2,"Unlocked":true})", {2}},
    };
    for (const auto& [entries, expected] : cases) {
        LocalStorageUtils::SetString("HeroData", R"({"heroUpgrades":[)" + entries + "]}");
        std::vector<int> offered;
        for (const HeroUpgradeData& hero : HeroData::Create().GetUnlockedHeroData()) {
            offered.push_back(hero.HeroId);
        }
        EXPECT_EQ(offered, expected) << entries;
    }
}

TEST_F(HeroDataTest, WeaponsOutsideTheThreeAreIgnoredAndMissingOnesCompleted)
{
    LocalStorageUtils::SetString("HeroData", R"({"heroUpgrades":[{"HeroId":1,"Unlocked":true,"WeaponUpgrade":[]}]})");
    HeroData& heroes = PlayerModel::HeroData();

    // Neither this write nor the read after it may add an entry; the read answers with level 1.
    heroes.SetWeaponUpgradeLevel(5, 4, 3);
    EXPECT_EQ(heroes.GetWeaponUpgradeLevel(5, 0), 1);
    EXPECT_EQ(heroes.heroUpgrades.size(), 1U);

    // The saved weapon list was empty, so the three weapons are filled in, with only the first
    // unlocked.
    EXPECT_TRUE(heroes.IsWeaponUpgradeUnlocked(1, 1));
    EXPECT_FALSE(heroes.IsWeaponUpgradeUnlocked(1, 3));
    heroes.UnlockWeaponUpgrade(1, 3);
    EXPECT_TRUE(heroes.IsWeaponUpgradeUnlocked(1, 3));
    EXPECT_FALSE(heroes.IsWeaponUpgradeUnlocked(1, 2));
    EXPECT_EQ(heroes.GetWeaponUpgradeList(1).size(), 3U);
}

} // namespace
} // namespace Games::Scripts
