/*
 * Runs hand-written series of counts through KeepsRising, one table that must pass and one that
 * must fail, and then tries the whole census on a real game. MomentsOf turns the tables into the
 * flat list that KeepsRising takes. The last test starts a fresh game for each planted leak, takes
 * a fixed number of censuses and looks at the failure that RequireLevelledOff throws.
 */
#include "soak/Census.h"

#include "data/signals/GameSignal.h"
#include "engine/scene/Scene.h"
#include "soak/Game.h"
#include "soak/Trial.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Soak {
namespace {

// Stretches of censuses, each at one stage, in the order taken.
using Stretches = std::vector<std::pair<Stage, std::vector<std::size_t>>>;

// Flattens the stretches in order and gives each count its stage: {"home", {135, 135, 135}}
// becomes three moments at "home". A stage that comes back in a later stretch carries the same
// name again, so its visits can be told to belong together.
std::vector<Moment> MomentsOf(const Stretches& stretches)
{
    std::vector<Moment> moments;
    for (const auto& [stage, counts] : stretches) {
        for (const std::size_t count : counts) {
            moments.push_back({stage, count});
        }
    }
    return moments;
}

struct Case {
    const char* name;
    Stretches stretches;
};

TEST(LevelOffTest, PassesWhatIsBuiltOnceOrFollowsTheUnlocks)
{
    // The parentheses matter: this is fourteen counts of 120, whereas braces would make a list of
    // the two counts 14 and 120.
    const std::vector<std::size_t> steady(14, 120);
    // Where a count rises here, it rises with a new stage or soon stops. The hero's page goes from
    // 120 to 127 and 140 and then holds, and the battle's pools reach 2327 at the fourth census
    // and stay there. In the last case the total swings between 300 and 301, but each stage
    // repeats its own count.
    const Case cases[] = {
        {"nothing new", {{"home", steady}, {"home", steady}}},
        {"a popup built for the first time late in the run", {{"home", steady}, {"home, revive", {135, 135, 135}}}},
        {"a hero's page built on the page's first opening after the unlock",
         {{"home", steady}, {"home, hero 3", {127, 140, 140, 140, 140, 140, 140}}}},
        {"a button for each card unlocked, and none for one at its last level",
         {{"cards 1", {120, 120, 120}},
          {"cards 1 2", {121, 121}},
          {"cards 1 2 3", {122, 122, 122}},
          {"cards 1* 2 3", {121, 121, 121}},
          {"cards 1* 2 3 4", {122, 122}},
          {"cards 1* 2* 3 4", {121}},
          {"cards 1* 2* 3 4 5", {122, 122, 122}}}},
        {"heroes and cards unlocked one after another late in the run",
         {{"home", steady},
          {"hero 3 ready", {121, 121}},
          {"hero 3", {134, 134}},
          {"hero 3, cards 1", {135, 135}},
          {"hero 3, cards 1 2", {136, 136}},
          {"hero 3, cards 1 2 3", {137, 137}},
          {"hero 3, cards 1 2 3 4", {138, 138}}}},
        {"the pools of one battle, played again and again, growing to its fullest moment",
         {{"home", {2303, 2315, 2325, 2327, 2327, 2327, 2327, 2327, 2327, 2327, 2327, 2327}}}},
        {"a count that goes up and down by one at the same stage", {{"home", {124, 125, 124, 125, 124, 125, 124}}}},
        {"one census at every stage", {{"a", {1}}, {"b", {2}}, {"c", {3}}, {"d", {4}}, {"e", {5}}}},
        {"the same battle again and again, which unlocks a card that is then taken back",
         {{"cards 1", {300}},
          {"cards 1 2", {301}},
          {"cards 1", {300}},
          {"cards 1 2", {301}},
          {"cards 1", {300}},
          {"cards 1 2", {301}}}},
    };
    for (const auto& [name, stretches] : cases) {
        // The name tells which series failed, as the loop goes on to the remaining ones.
        EXPECT_FALSE(KeepsRising(MomentsOf(stretches))) << name;
    }
}

TEST(LevelOffTest, FailsACountThatGrowsWithNothingNewReached)
{
    // Each series climbs while its stage stays the same or returns. In the third, 123 stands on
    // both sides of the change of stage, so only the counts within each stage show the leak. In
    // the last, no visit holds two censuses: the growth shows only between visits, 300, 302, 304,
    // 306 at one stage and 301, 303, 305, 307 at the other.
    const Case cases[] = {
        {"a listener added on every opening of a page",
         {{"home", {120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134}}}},
        {"a leak in a run that unlocks something every few battles",
         {{"cards 1", {120, 121, 122}},
          {"cards 1 2", {124, 125, 126}},
          {"cards 1 2 3", {128, 129, 130}},
          {"hero 3", {150, 151, 152}},
          {"hero 3, cards 4", {154, 155}}}},
        {"a leak that a card at its last level hides for a battle",
         {{"cards 1", {120, 121, 122, 123}}, {"cards 1*", {123, 124, 125, 126, 127}}}},
        {"rows made anew by every result, grown by a few each battle",
         {{"home", {2500, 2503, 2506, 2509, 2512, 2515, 2518, 2521, 2524, 2527}}}},
        {"the same battle again and again, leaking at two stages by turns",
         {{"cards 1", {300}},
          {"cards 1 2", {301}},
          {"cards 1", {302}},
          {"cards 1 2", {303}},
          {"cards 1", {304}},
          {"cards 1 2", {305}},
          {"cards 1", {306}},
          {"cards 1 2", {307}}}},
    };
    for (const auto& [name, stretches] : cases) {
        EXPECT_TRUE(KeepsRising(MomentsOf(stretches))) << name;
    }
}

// The census of the real game at rest, with a leak planted between one census and the next.
TEST(CensusTest, CatchesALeakOfTheRealGameAndNothingElse)
{
    using namespace Games::Scripts;
    // The plant runs before each census, and the failure is the opening words of the expected
    // message, empty where nothing is planted.
    struct Leak {
        const char* name;
        std::function<void()> plant;
        std::string failure;
    };
    const Leak leaks[] = {
        {"none", [] {}, ""},
        {"a listener", [] { GameSignal::Battle::OnEndBattle.AddListener([] {}); }, "the listeners do not level off"},
        {"an object", [] { Engine::SceneObject::Create("Row"); }, "the live objects do not level off"},
    };
    constexpr int CENSUSES = 6;
    for (const auto& [name, plant, failure] : leaks) {
        // The final name is written over the six X's in place, so the path must be a string that
        // can be changed, and it names the new folder afterwards. Each leak gets a folder of its
        // own, so no save carries over.
        std::string path = std::filesystem::temp_directory_path() / "census-XXXXXX";
        ASSERT_NE(mkdtemp(path.data()), nullptr);
        const Trial trial{.seed = 1, .folder = path};
        {
            // The inner block destroys the game before its folder is removed below.
            Game game(trial);
            game.frameTime = 0.1;
            game.StartGame();
            Census census;
            for (int count = 0; count < CENSUSES; ++count) {
                plant();
                census.Take(game);
            }
            try {
                census.RequireLevelledOff(Census::Pools::MustLevelOff);
                // Reached only when nothing was thrown, which is right only for the case without a
                // leak.
                EXPECT_EQ(failure, "") << name;
            } catch (const Failure& caught) {
                // Any text starts with an empty string, so an unexpected failure in the case
                // without a leak has to be ruled out first.
                EXPECT_TRUE(!failure.empty() && std::string_view(caught.what()).starts_with(failure))
                    << name << ": " << caught.what();
            }
            game.ReadLog();
        }
        std::filesystem::remove_all(path);
    }
}

} // namespace
} // namespace Soak
