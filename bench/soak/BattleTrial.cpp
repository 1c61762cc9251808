#include "data/records/PlayerModel.h"
#include "soak/Census.h"
#include "soak/Monkey.h"
#include "soak/Saves.h"
#include "ui/flying/CounterSignals.h"

namespace Soak {
namespace {

using namespace Games::Scripts;

constexpr std::array SAVES{SaveKind::Fresh, SaveKind::Rich, SaveKind::Rich, SaveKind::Fresh, SaveKind::Outmatched};
constexpr std::array DEVICES{Testing::Device::Phone, Testing::Device::TallPhoneWithNotch, Testing::Device::Tablet};

constexpr float LONGEST_STAY_AT_HOME = 40;
constexpr int BATTLES_TO_A_QUIT = 6;
constexpr float LATEST_QUIT = 90;

// Fewer say nothing about a trend.
constexpr int FEWEST_BATTLES_FOR_A_TREND = 20;
constexpr int REPEATS = 12;

// Returns what the player has at the end.
Holdings PlayOn(Game& game, Trial& trial, Chance& chance, int battleCount)
{
    Census census;
    Monkey monkey(game, trial, chance);
    for (int battle = 0; battle < battleCount; ++battle) {
        monkey.Browse(chance.Between(0.0F, LONGEST_STAY_AT_HOME));
        monkey.Fight(chance.OneIn(BATTLES_TO_A_QUIT) ? std::optional(chance.Between(0.0F, LATEST_QUIT)) : std::nullopt);
        monkey.Rest();
        trial.Narrate(census.Take(game));
    }
    if (battleCount >= FEWEST_BATTLES_FOR_A_TREND) {
        census.RequireLevelledOff(Census::Pools::MayGrow);
    }
    return monkey.Balance();
}

template <class Record>
std::function<void()> RestorerOf(Record& record)
{
    return [&record, copy = record] {
        record = copy;
        record.Save();
    };
}

// With the same records, dice and gestures every time, not even the pools have a reason to grow.
void RepeatOneBattle(Game& game, Trial& trial)
{
    const std::array restorers{RestorerOf(PlayerModel::ProgressData()), RestorerOf(PlayerModel::CurrencyData()),
                               RestorerOf(PlayerModel::HeroData()), RestorerOf(PlayerModel::CastleData())};
    Census census;
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        Trial uncounted = trial.Uncounted();
        Chance chance(trial.seed);
        Engine::Random::Seed(trial.seed);
        Monkey monkey(game, uncounted, chance);
        monkey.Fight();
        monkey.Rest();
        ++trial.tally["further battles, repeated to watch the pools"];

        for (const auto& restore : restorers) {
            restore();
        }
        UI::CounterSignals::ForceValue.Dispatch();
        // Counted on the records restored, so that every census of the repeats is taken at the same stage: what each
        // battle won would make a stage of its own.
        trial.Narrate(census.Take(game));
    }
    census.RequireLevelledOff(Census::Pools::MustLevelOff);
}

} // namespace

void PlayBattles(Trial& trial, int battleCount)
{
    Chance chance(trial.seed);
    Game game(trial);
    UseDevice(game, chance.AnyOf(DEVICES));
    // By turns, so that a run's few long trials cannot miss a kind.
    StartOnNewSave(game, SAVES.at(trial.seed % SAVES.size()), chance);

    const Holdings earned = PlayOn(game, trial, chance, battleCount);
    if (battleCount >= FEWEST_BATTLES_FOR_A_TREND) {
        RepeatOneBattle(game, trial);
    }

    game.StartGame();
    game.ReadLog();
    const Holdings found = Holdings::InMemory();
    Require(found == earned, "a restart lost progress: {}", earned.DescribeChangesTo(found));
}

} // namespace Soak
