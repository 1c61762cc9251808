#include "soak/Census.h"
#include "soak/Monkey.h"
#include "soak/Saves.h"

namespace Soak {
namespace {

constexpr std::array SAVES{SaveKind::Fresh, SaveKind::Rich, SaveKind::Rich, SaveKind::Fresh, SaveKind::Outmatched};
constexpr std::array DEVICES{Testing::Device::Phone, Testing::Device::TallPhoneWithNotch, Testing::Device::Tablet};

constexpr float LONGEST_STAY_AT_HOME = 40;
constexpr int BATTLES_TO_A_QUIT = 6;
constexpr float LATEST_QUIT = 90;

} // namespace

void PlayBattles(Trial& trial, int battleCount)
{
    Chance chance(trial.seed);
    Game game(trial);
    UseDevice(game, chance.AnyOf(DEVICES));
    // By turns, so that a run's few long trials cannot miss a kind.
    StartOnNewSave(game, SAVES.at(trial.seed % SAVES.size()), chance);

    Census census;
    Monkey monkey(game, trial, chance);
    for (int battle = 0; battle < battleCount; ++battle) {
        monkey.Browse(chance.Between(0.0F, LONGEST_STAY_AT_HOME));
        monkey.Fight(chance.OneIn(BATTLES_TO_A_QUIT) ? std::optional(chance.Between(0.0F, LATEST_QUIT)) : std::nullopt);
        monkey.Rest();
        trial.Narrate(census.Take());
    }
    census.RequireLevelledOff();

    game.StartGame();
    game.ReadLog();
    const Holdings found = Holdings::InMemory();
    Require(found == monkey.Balance(), "a restart lost progress: {}", monkey.Balance().DescribeChangesTo(found));
}

} // namespace Soak
