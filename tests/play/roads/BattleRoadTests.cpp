/*
 * Plays whole battles from the home page and back, and checks what the save then holds after a
 * win, a loss, a surrender and a quit. Each test first chooses its enemies with SendWeaklings or
 * SendGiants, then lets a ScriptedPlayer or single taps do the rest. The choice holds for later
 * battles too, until the other kind is sent.
 */
#include "battle/control/BattleController.h"
#include "play/roads/RoadTest.h"

namespace Testing {
namespace {

using Core::Battle::BattleController;

class BattleRoadTest : public RoadTest {
protected:
    // Nothing was slain, which leaves only the gold for the level's number.
    void ExpectHomeWithALoss()
    {
        ExpectHome();
        EXPECT_EQ(StoredLevel(), 1);
        EXPECT_EQ(Stored(CurrencyType::Gold), 1);
        EXPECT_EQ(Stored(CurrencyType::SkillBottle), 0);
        EXPECT_EQ(StoredTokens(ARCHER), 0);
    }
};

class FrameRateRoadTest : public RoadTest, public testing::WithParamInterface<int> {};

TEST_P(FrameRateRoadTest, AWinLeadsHomeWithItsRewardAndTheNextLevel)
{
    // Replaces the fixture's 30 frames a second: 20 gives steps of 0.05 seconds. The rewards below
    // must come out the same at each rate.
    frameTime = 1.0 / GetParam();
    SendWeaklings();

    const BattleReport report = ScriptedPlayer(*this, NEWCOMER).PlayRound();

    EXPECT_TRUE(report.isWon);
    EXPECT_EQ(report.levelUps, 1);
    ExpectHome();
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(Stored(CurrencyType::Gold), WIN_GOLD);
    EXPECT_EQ(Stored(CurrencyType::Gem), WIN_GEMS);
    EXPECT_EQ(Stored(CurrencyType::SkillBottle), WIN_BOTTLES);
    EXPECT_EQ(StoredTokens(ARCHER), WIN_TOKENS);
}

// The rate itself becomes the end of the test's name, so a failure shows at which one it happened.
INSTANTIATE_TEST_SUITE_P(FramesASecond, FrameRateRoadTest, testing::Values(20, 60, 144),
                         testing::PrintToStringParamName());

TEST_F(BattleRoadTest, TheFallAfterAReviveIsALossAndTheNextBattleHasItsOwnRevive)
{
    SendGiants();
    ScriptedPlayer player(*this, {.revives = true});

    const BattleReport report = player.PlayRound();
    EXPECT_TRUE(report.wasRevived);
    EXPECT_FALSE(report.isWon);
    ExpectHomeWithALoss();

    // The giants are still in place, so the castle falls again, and only a fresh revive can make
    // this true.
    EXPECT_TRUE(player.PlayRound().wasRevived);
}

TEST_F(BattleRoadTest, GivingUpIsALossAndTheLevelCanThenBeWon)
{
    SendGiants();
    ScriptedPlayer player(*this, NEWCOMER);

    player.StartBattle();
    ReachAndTap(*this, "UpgradePopup/Face");
    // Nobody has to hurt the castle here, as the giants bring it down themselves.
    ReachAndTap(*this, "RevivePopup/GiveUp");
    player.TakeReward();
    ExpectHomeWithALoss();

    SendWeaklings();
    EXPECT_TRUE(player.PlayRound().isWon);
    EXPECT_EQ(StoredLevel(), 2);
}

TEST_F(BattleRoadTest, QuittingGrantsNothingAndTheLevelCanThenBeWon)
{
    SendGiants();
    ScriptedPlayer player(*this, NEWCOMER);
    player.StartBattle();
    ReachAndTap(*this, "UpgradePopup/Face");
    Await(*this, "an enemy", [] { return !BattleController::CharacterEnemys().empty(); });
    // Taken in the middle of the fight, so the comparison below shows only what changed from here
    // on, quitting included.
    const std::vector<std::string> before = StoredRecords();

    ReachAndTap(*this, "Settings");
    GoTo(*this, "EndGame");
    // Long enough for the giants to have reached the wall, had any stayed.
    StepSeconds(6);
    ExpectHome();
    EXPECT_EQ(StoredRecords(), before);

    SendWeaklings();
    EXPECT_TRUE(player.PlayRound().isWon);
}

} // namespace
} // namespace Testing
