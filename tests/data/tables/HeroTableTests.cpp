/*
 * Checks the hero table's answers that depend on the player's records: who is next to be unlocked,
 * who is unlocked already and whether a weapon can be bought or upgraded. Each test changes the
 * table, the records or the currency a step at a time and asks again, so the expectations build on
 * the lines before them. The last test needs no table and checks the price and damage formulas of
 * a default weapon.
 */
#include "data/HeroTableTest.h"
#include "data/upgrades/SOHeroUpgradeData.h"

namespace Games::Scripts {
namespace {

TEST_F(HeroTableTest, PiecesGoToTheFirstLockedHeroWhoLacksSome)
{
    EXPECT_EQ(Table().GetClosestLockedHeroId(), 2);
    // Ten pieces are all that hero 2 needs, so the search moves on to hero 4. Once he is
    // unavailable too, the answer is 0, meaning nobody.
    PlayerModel::HeroData().AddUnlockPeace(2, 10);
    EXPECT_EQ(Table().GetClosestLockedHeroId(), 4);
    Table().heroDices[3].available = false;
    EXPECT_EQ(Table().GetClosestLockedHeroId(), 0);
}

TEST_F(HeroTableTest, ListsOfUnlockedHeroesFollowTheTable)
{
    PlayerModel::HeroData().UnlockHero(2);
    Table().heroDices[0].available = false;
    EXPECT_EQ(Table().GetUnlockedHeroIds(), (std::vector{2, 3}));

    SOHeroUpgradeData catalogue;
    // Hero 4 is locked, so only the second row comes back, as a pointer into the catalogue itself.
    catalogue.sideUpgrades = {{.heroId = 4}, {.heroId = 3}};
    EXPECT_EQ(catalogue.AllUnlockedHeroSideData(), std::vector<const SOSideUpgrade*>{&catalogue.sideUpgrades[1]});
    EXPECT_EQ(PlayerModel::HeroData().heroUpgrades.size(), 3U);
}

TEST_F(HeroTableTest, TheBadgeShowsOnlyWhatCanReallyBeBought)
{
    std::vector<SOWeaponData>& weapons = Table().heroDices[0].weaponData;
    weapons[2].unlockPrice = 1;
    PlayerModel::CurrencyData().GetHeroCurrency(1).Amount = 39;
    EXPECT_FALSE(Table().HasEnoughCurrencyForAnyWeaponUpgrade()) << "weapon 3 waits for weapon 2";

    // With weapon 2 unlocked, weapon 3 can be had for 1, well within the 39 held.
    PlayerModel::HeroData().UnlockWeaponUpgrade(1, 2);
    EXPECT_TRUE(Table().HasEnoughCurrencyForAnyWeaponUpgrade());

    // Nothing is left to unlock, so only an upgrade counts. It costs 40 at the first level, one
    // more than the 39 held.
    PlayerModel::HeroData().UnlockWeaponUpgrade(1, 3);
    EXPECT_FALSE(Table().HasEnoughCurrencyForWeaponUpgrade(1));
    PlayerModel::CurrencyData().GetHeroCurrency(1).Amount = 40;
    EXPECT_TRUE(Table().HasEnoughCurrencyForWeaponUpgrade(1));

    // An upgrade that adds no damage is not offered, even though the currency would cover it.
    for (SOWeaponData& weapon : weapons) {
        weapon.increaseDamagePerLevel = 0;
    }
    EXPECT_FALSE(Table().HasEnoughCurrencyForWeaponUpgrade(1));
}

TEST(WeaponTest, GrowsByTheLevelWithoutOverflowing)
{
    const SOWeaponData weapon;
    EXPECT_EQ(weapon.GetDamageByLevel(5), 6);
    // The cost starts at 40 and grows by 5 a level: 40 + 9 * 5 = 85. Levels below the first cost
    // 40 as well, and a cost beyond the range of int is held at its largest value when rounded up.
    EXPECT_EQ(weapon.GetCostUpgradeByLevel(10), 85);
    EXPECT_EQ(weapon.GetCostUpgradeByLevel(std::numeric_limits<int>::min()), 40);
    EXPECT_EQ(CeilToInt(weapon.GetCostUpgradeByLevel(1'000'000'000)), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Games::Scripts
