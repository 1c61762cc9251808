#include "campaign/Criteria.h"

#include <gtest/gtest.h>

namespace Campaign {
namespace {

// What a level of a made-up run is like: the castle that each battle leaves, a lost battle leaving none.
struct Stretch {
    int first;
    int last;
    std::vector<float> castleLeft;
};

Battle Fought(int level, float castleLeft, int purchases)
{
    Battle battle;
    battle.level = level;
    battle.isWon = castleLeft > 0;
    battle.castleHealth = castleLeft;
    battle.purchases = purchases;
    return battle;
}

// A keen player's run that is won to the end of the stretches, with something bought after every battle.
Run KeenRun(const std::vector<Stretch>& stretches)
{
    Run run{.player = KEEN_PLAYER, .isComplete = true};
    for (const auto& [first, last, castleLeft] : stretches) {
        for (int level = first; level <= last; ++level) {
            for (const float left : castleLeft) {
                run.battles.push_back(Fought(level, left, 1));
            }
        }
    }
    return run;
}

// Only the rules whose names begin so.
std::vector<Verdict> VerdictsOn(const std::vector<Run>& runs, std::string_view rule)
{
    std::vector<Verdict> verdicts = Judge(runs);
    std::erase_if(verdicts, [rule](const Verdict& verdict) { return !verdict.rule.starts_with(rule); });
    return verdicts;
}

bool Holds(const std::vector<Run>& runs, std::string_view rule)
{
    const std::vector<Verdict> verdicts = VerdictsOn(runs, rule);
    EXPECT_EQ(verdicts.size(), 1U) << rule;
    return !verdicts.empty() && verdicts.front().holds;
}

TEST(CampaignCriteriaTest, TheLandsThatComeRoundMustLeaveNoMoreOfTheCastle)
{
    constexpr std::string_view RULE = "Keen player, mean castle left %, levels 22-42";
    struct Case {
        std::string_view name;
        std::vector<float> firstRound;
        std::vector<float> secondRound;
        bool holds;
    };
    const std::vector<Case> cases{
        {"the same", {0.5F}, {0.5F}, true},
        {"less after", {0.5F}, {0.4F}, true},
        {"more after", {0.5F}, {0.6F}, false},
        {"won with more, but lost as often", {0.5F}, {0, 0.9F}, true},
        {"lost before, won after", {0, 0.8F}, {0.5F}, false},
    };
    for (const auto& [name, firstRound, secondRound, holds] : cases) {
        const Campaign::Run run = KeenRun({{1, 14, {0.1F}}, {15, 21, firstRound}, {22, 42, secondRound}});
        EXPECT_EQ(Holds({run}, RULE), holds) << name;
    }

    // All the battles of all the runs together, whichever run they are of.
    const Campaign::Run harder = KeenRun({{1, 14, {1}}, {15, 21, {0.9F}}, {22, 42, {0.1F}}});
    const Campaign::Run easier = KeenRun({{1, 14, {1}}, {15, 21, {0.4F}}, {22, 42, {0.5F}}});
    const Campaign::Run failing = KeenRun({{1, 14, {1}}, {15, 21, {0.4F}}, {22, 42, {0, 0, 0.5F}}});
    EXPECT_TRUE(Holds({harder, easier}, RULE));
    EXPECT_FALSE(Holds({easier, easier}, RULE));
    EXPECT_TRUE(Holds({easier, failing}, RULE));
    // A run stopped before level 22 has nothing to show.
    EXPECT_FALSE(Holds({KeenRun({{1, 21, {0.5F}}})}, RULE));
}

TEST(CampaignCriteriaTest, TheKeenPlayerMustWinEveryLevelToTheEndOfTheSecondRound)
{
    const Campaign::Run whole = KeenRun({{1, 42, {0, 0, 0, 0, 0.5F}}});
    EXPECT_TRUE(Holds({whole}, "Keen player, levels won"));
    EXPECT_TRUE(Holds({whole}, "Keen player, most attempts at a level from 22 to 42"));

    // Five losses in a row at level 30 stop the player there.
    const Campaign::Run stopped = KeenRun({{1, 29, {0.5F}}, {30, 30, {0, 0, 0, 0, 0}}});
    for (const std::string_view rule : {"Keen player, levels won", "Keen player, most attempts at a level from 22"}) {
        EXPECT_FALSE(Holds({stopped}, rule)) << rule;
        EXPECT_FALSE(Holds({whole, stopped}, rule)) << rule;
    }
    // It cleared the first round, by which the older rules go.
    EXPECT_TRUE(Holds({stopped}, "Keen player, most attempts at a level:"));
}

TEST(CampaignCriteriaTest, TheRulesOfTheFirstRoundLookNoFurtherThanLevel21)
{
    // 21 battles to clear level 21 are too few, and 63 too many, whatever follows them.
    const Campaign::Run quick = KeenRun({{1, 42, {0.5F}}});
    const Campaign::Run slow = KeenRun({{1, 21, {0, 0, 0.5F}}});
    EXPECT_FALSE(Holds({quick}, "Keen player, battles to clear level 21"));
    EXPECT_FALSE(Holds({slow}, "Keen player, battles to clear level 21"));
    // 26, which the second round would take past 45.
    const Campaign::Run enough = KeenRun({{1, 9, {0.5F}}, {10, 14, {0, 0.5F}}, {15, 42, {0.5F}}});
    EXPECT_TRUE(Holds({enough}, "Keen player, battles to clear level 21"));

    // Nothing bought in the second round leaves the share of the first.
    Campaign::Run thrifty = KeenRun({{1, 42, {0.5F}}});
    for (Battle& battle : thrifty.battles) {
        battle.purchases = battle.level > LAST_LEVEL ? 0 : battle.purchases;
    }
    EXPECT_TRUE(Holds({thrifty}, "Keen player, % of battles to level 21 followed by a purchase"));
    for (Battle& battle : thrifty.battles) {
        battle.purchases = battle.level <= 10 ? 1 : 0;
    }
    EXPECT_FALSE(Holds({thrifty}, "Keen player, % of battles to level 21 followed by a purchase"));
}

} // namespace
} // namespace Campaign
