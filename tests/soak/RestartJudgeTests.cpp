/*
 * Gives JudgeRestart a history of holdings, a number of finished frames and the holdings found
 * after a restart, and checks its verdict. A restart that lost or tore a change must end in a
 * failure instead of a verdict.
 */
#include "soak/KillTrial.h"
#include "soak/Trial.h"

#include <gtest/gtest.h>

#include <optional>

namespace Testing {
namespace {

using Games::Scripts::CurrencyType;
using Soak::Asset;
using Soak::Holdings;
using Soak::Item;
using Soak::Restart;

const Item GOLD = Item::Of(CurrencyType::Gold);
const Item WEAPON_LEVEL{Asset::WeaponLevel, 0, 2};

Holdings With(int gold, int weaponLevel)
{
    Holdings holdings;
    holdings.Set(GOLD, gold);
    holdings.Set(WEAPON_LEVEL, weaponLevel);
    return holdings;
}

// A weapon level bought for 60 gold in the fatal frame, and ten more frames watched.
std::vector<Holdings> Purchase()
{
    // Entry 0 is the state before the purchase, 100 gold and level 2, and entries 1 to 10 the
    // state after it, 40 gold and level 3.
    std::vector<Holdings> history(11, With(40, 3));
    history.front() = With(100, 2);
    return history;
}

TEST(RestartJudgeTest, AcceptsTheWholeChangeOrNoneOfItAsFarAsTheFramesThatHadEnded)
{
    // With no frame finished, entry 0 or entry 1 may be found. With one finished, 100 gold and
    // level 2 is a loss, and 40 gold with level 2 matches no entry at all.
    const struct {
        const char* name;
        std::size_t finished;
        Holdings found;
        // Nothing when the restart has lost or torn the change.
        std::optional<Restart> verdict;
    } cases[]{
        {"killed in the fatal frame, before its commit", 0, With(100, 2), Restart::Absent},
        {"killed in the fatal frame, after its commit", 0, With(40, 3), Restart::Whole},
        {"killed some frames later", 3, With(40, 3), Restart::Whole},
        {"killed after the last frame watched", 10, With(40, 3), Restart::Whole},
        {"a finished frame lost", 1, With(100, 2), std::nullopt},
        {"paid for, and not got", 0, With(40, 2), std::nullopt},
        {"got, and not paid for", 2, With(100, 3), std::nullopt},
    };
    for (const auto& [name, finished, found, verdict] : cases) {
        SCOPED_TRACE(name);
        std::optional<Restart> judged;
        std::string complaint;
        try {
            judged = Soak::JudgeRestart(Purchase(), finished, found);
        } catch (const Soak::Failure& failure) {
            complaint = failure.what();
        }
        // A failure leaves the verdict empty, and the next check makes sure that an empty one came
        // with a complaint.
        EXPECT_EQ(judged, verdict);
        EXPECT_EQ(complaint.empty(), verdict.has_value()) << complaint;
    }
}

} // namespace
} // namespace Testing
