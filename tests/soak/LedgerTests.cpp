/*
 * Wins a short battle, takes its reward and compares both the referee's complaint and its tally
 * with what the case expects. The case decides whether the player taps the double button and
 * whether a planted listener pays the reward a second time. The fixture's referee judges the
 * frames that pass meanwhile.
 */
#include "data/records/PlayerModel.h"
#include "engine/canvas/Button.h"
#include "game/Reach.h"
#include "screens/result/ResultBattlePopup.h"
#include "screens/unpack/UnpackCardPopup.h"
#include "soak/RefereeTest.h"

namespace Soak {
namespace {

using namespace Games::Scripts;
using UI::Popups::ResultBattlePopup;
using UI::Popups::UnpackCardPopup;

struct RewardCase {
    const char* name;
    bool tapsDouble = false;
    // As if the continue button granted the double too.
    bool continueDoubles = false;
    // Empty for a sound game.
    std::string complaint;
    // The expected tally of doubles, which stays 0 for the planted second grant because no tap
    // explains it.
    int doubles = 0;
};

void PrintTo(const RewardCase& rule, std::ostream* out)
{
    *out << rule.name;
}

class LedgerTest : public RefereeTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(LedgerTest, ExplainsEveryGrantOfTheRewardOrFails)
{
    const RewardCase& rule = GetParam();
    Testing::ScriptedPlayer player(*this, {.doublesReward = rule.tapsDouble});
    player.StartBattle();
    // The result popup is dereferenced next, so a battle that was not won ends the test here.
    ASSERT_TRUE(player.Fight().isWon);
    ResultBattlePopup& result = *ResultBattlePopup::GetView();
    if (rule.continueDoubles) {
        // Added after the fight, on the popup that shows this battle's reward. The click pays the
        // same currency straight into the player's data.
        result.ContinueBtn->onClick.AddListener(
            [&result] { PlayerModel::CurrencyData().AddAllCurrency(result.rewardCurrency); });
    }

    EXPECT_EQ(Complaint([&] {
                  player.TakeReward();
                  // The card popup may be missing or closed after the reward, and then there is
                  // nothing to flip.
                  if (UnpackCardPopup::GetView() != nullptr && UnpackCardPopup::GetView()->IsOpen()) {
                      player.FlipCard();
                  }
              }),
              rule.complaint);
    EXPECT_EQ(tally["rewards granted"], 1);
    EXPECT_EQ(tally["rewards doubled"], rule.doubles);
}

// GoogleTest puts these names into the tests' names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rewards, LedgerTest,
    testing::Values(RewardCase{.name = "Granted"}, RewardCase{.name = "TappedDouble", .tapsDouble = true, .doubles = 1},
                    RewardCase{.name = "SecondGrantWithoutATap",
                               .continueDoubles = true,
                               .complaint = "the reward was granted a second time, but its double button was not "
                                            "tapped"}),
    [](const testing::TestParamInfo<RewardCase>& info) { return info.param.name; });

} // namespace
} // namespace Soak
