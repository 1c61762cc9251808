/*
 * Checks the castle's level table: how its rows are generated, when the next level can be bought
 * and which row a level gets. Rows are compared as plain triples, which leaves the order of price,
 * hit points and regeneration to one helper. The purchase and current-level queries also depend on
 * the player's gold and castle level.
 */
#include "data/castle/SOCastleData.h"
#include "data/records/PlayerModel.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using enum CharacterStatType;
using CastleTableTest = Testing::EngineTest;

// Price, hit points and regeneration.
using Rows = std::vector<std::array<float, 3>>;

Rows RowsOf(const SOCastleData& table)
{
    Rows rows;
    for (const CastleLevelData& row : table.stats) {
        rows.push_back({row.price, row.StatValue(Hp), row.StatValue(HpRegen)});
    }
    return rows;
}

TEST_F(CastleTableTest, TheTwoGeneratorsGrowAtTheirOwnRates)
{
    SOCastleData table;
    table.RegenerateLevels(12);
    // Eleven steps lead to row 12: nine add 50 hit points to the first 500, two add 1
    // regeneration.
    EXPECT_EQ(RowsOf(table).back(), (Rows::value_type{70, 950, 2}));

    table.RegenerateLevels(4);
    // A count of 0 leaves the four rows as they are. The two added rows then continue from them,
    // and here a hit point step is 100 instead of 50.
    table.RegenerateLevels(0);
    table.AddNewLevel();
    table.AddNewLevel();
    EXPECT_EQ(RowsOf(table), (Rows{{0, 500, 0}, {10, 550, 0}, {12, 600, 0}, {15, 650, 0}, {18, 650, 1}, {22, 750, 1}}));
    EXPECT_EQ(table.stats[4].increaseType, HpRegen);

    table.RegenerateLevels(1);
    table.AddNewLevel();
    EXPECT_EQ(RowsOf(table), (Rows{{10, 500, 0}, {12, 600, 0}}));
}

TEST_F(CastleTableTest, TheNextLevelMustExistAndCostsItsPriceRoundedUp)
{
    SOCastleData table;
    table.RegenerateLevels(2);
    // A fractional price is needed to show the rounding: 10 gold fall short of 10.2, and 11 are
    // enough.
    table.stats[1].price = 10.2F;
    PlayerModel::CurrencyData().Add(CurrencyType::Gold, 10);
    EXPECT_FALSE(table.HasEnoughCurrencyForCastleUpgrade());
    PlayerModel::CurrencyData().Add(CurrencyType::Gold, 1);
    EXPECT_TRUE(table.HasEnoughCurrencyForCastleUpgrade());
    // The castle now stands on the last of the two rows, so no amount of gold can buy another
    // level.
    PlayerModel::CastleData().LevelUp();
    EXPECT_FALSE(table.HasEnoughCurrencyForCastleUpgrade());
}

TEST_F(CastleTableTest, ALevelOutsideTheTableGetsTheNearestRow)
{
    SOCastleData table;
    EXPECT_EQ(table.GetStatsByLevel(1), nullptr);

    table.RegenerateLevels(3);
    // Set directly, past the three rows. The current level reads as 3, whose hit points are 500 +
    // 2 * 50 = 600.
    PlayerModel::CastleData().CurrentLevel = 99;
    EXPECT_EQ(table.GetStatsByLevel(0), &table.stats[0].stats);
    EXPECT_EQ(table.GetCurrentLevel(), 3);
    EXPECT_EQ(table.GetCurrentLevelHp(), 600);
}

} // namespace
} // namespace Games::Scripts
