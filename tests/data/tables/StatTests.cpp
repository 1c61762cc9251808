/*
 * Checks the arithmetic on a single stat and the running totals of the stat buffs. The totals
 * belong to one shared instance, which is changed through its modifiers and read back through a
 * static map.
 */
#include "data/stats/BaseStat.h"
#include "data/stats/TotalStatBuffInfo.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using StatTest = Testing::EngineTest;

TEST_F(StatTest, ArithmeticMovesBothValues)
{
    BaseStat hp{CharacterStatType::Hp, 100, 40};
    // The pair goes from 100 and 40 to 150 and 60, then 160 and 70, 80 and 35, and at last 75 and
    // 30.
    hp.MultiplicationStat(1.5F);
    hp.AdditionStat(10);
    hp.DivisionStat(2);
    hp.SubtractionStat(5);
    EXPECT_EQ(hp, (BaseStat{CharacterStatType::Hp, 75, 30}));
}

TEST_F(StatTest, BuffsAddUpUntilReset)
{
    EXPECT_EQ(TotalStatBuffInfo::TotalStats().size(), 16U);
    TotalStatBuffInfo::Instance().AddModifier(StatBuffType::Damage, 5);
    TotalStatBuffInfo::Instance().RemoveModifier(StatBuffType::Damage, 2);
    EXPECT_EQ(TotalStatBuffInfo::TotalStats().at(StatBuffType::Damage).value, 3);

    // A reset sets the value to 0 but keeps the entry, or at() would throw.
    TotalStatBuffInfo::Instance().ResetTotalStatBuffInfo();
    EXPECT_EQ(TotalStatBuffInfo::TotalStats().at(StatBuffType::Damage).value, 0);
}

} // namespace
} // namespace Games::Scripts
