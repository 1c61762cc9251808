#include "campaign/Criteria.h"

#include "campaign/Spread.h"

#include <fmt/core.h>

namespace Campaign {
namespace {

constexpr int ALL_HEROES = 5;
// Stands in for the count of what never happened, and lies outside every range.
constexpr double NEVER = std::numeric_limits<double>::infinity();

// A figure that each run of a player must keep within a range.
struct RunRule {
    Player player;
    std::string_view figure;
    double (*measure)(const Run&);
    double least;
    double most;
};

double BattlesToClear(const Run& run)
{
    return run.LevelReached() > LAST_LEVEL ? static_cast<double>(run.battles.size()) : NEVER;
}

double MostAttempts(const Run& run)
{
    int most = 0;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        most = std::max(most, run.AttemptsAt(level));
    }
    return run.LevelReached() > LAST_LEVEL ? most : NEVER;
}

template <int HEROES>
double WinsUntilHeroes(const Run& run)
{
    int wins = 0;
    for (const Battle& battle : run.battles) {
        wins += battle.isWon ? 1 : 0;
        if (battle.heroes >= HEROES) {
            return wins;
        }
    }
    return NEVER;
}

double PercentWithPurchase(const Run& run)
{
    const auto count = std::ranges::count_if(run.battles, [](const Battle& battle) { return battle.purchases > 0; });
    return run.battles.empty() ? 0 : 100.0 * static_cast<double>(count) / static_cast<double>(run.battles.size());
}

double LevelOfStop(const Run& run)
{
    return run.AttemptsAt(run.LevelReached()) >= MOST_ATTEMPTS ? run.LevelReached() : NEVER;
}

constexpr std::array RUN_RULES{
    RunRule{KEEN_PLAYER, "battles to clear level 21", BattlesToClear, 24, 45},
    RunRule{KEEN_PLAYER, "most attempts at a level", MostAttempts, 1, MOST_ATTEMPTS},
    RunRule{KEEN_PLAYER, "wins until the third hero", WinsUntilHeroes<3>, 0, 6},
    RunRule{KEEN_PLAYER, "wins until all five heroes", WinsUntilHeroes<ALL_HEROES>, 0, LAST_LEVEL},
    RunRule{KEEN_PLAYER, "% of battles followed by a purchase", PercentWithPurchase, 51, 100},
    RunRule{MISER, "level of 5 losses in a row", LevelOfStop, 1, 11},
};

Verdict Within(std::string_view figure, const Spread& spread, double least, double most)
{
    return {spread.IsWithin(least, most), fmt::format("{}: {} to {}", figure, least, most),
            fmt::format("{:.0f} to {:.0f}, mean {:.1f} of {}", spread.least, spread.most, spread.Mean(), spread.count)};
}

Spread Measure(const std::vector<Run>& runs, const Player& player, double (*measure)(const Run&))
{
    Spread spread;
    for (const Run& run : runs) {
        if (run.player.name == player.name) {
            spread.Add(measure(run));
        }
    }
    return spread;
}

void JudgeNewcomer(const std::vector<Run>& runs, std::vector<Verdict>& verdicts)
{
    const Spread wins = Measure(runs, NEWCOMER, [](const Run& run) { return run.LevelReached() > 1 ? 1.0 : 0.0; });
    if (wins.count > 0) {
        verdicts.push_back({10 * wins.sum >= 9 * wins.count, "Newcomer, wins of level 1: at least 9 in 10",
                            fmt::format("{} of {}", wins.sum, wins.count)});
    }
}

void JudgeWonBattles(const std::vector<Run>& runs, std::vector<Verdict>& verdicts)
{
    Spread seconds;
    Spread levelUps;
    for (const Run& run : runs) {
        for (const Battle& battle : run.battles) {
            if (battle.isWon) {
                seconds.Add(battle.seconds);
                levelUps.Add(battle.levelUps);
            }
        }
    }
    verdicts.push_back(Within("Every won battle, seconds of game time", seconds, 60, 240));
    verdicts.push_back(Within("Every won battle, level-ups", levelUps, 3, 10));
}

Verdict JudgeCompletion(const std::vector<Run>& runs)
{
    std::string broken;
    for (const Run& run : runs) {
        if (!run.isComplete) {
            broken += fmt::format("{} with seed {}; ", run.player.name, run.seed);
        }
    }
    return {broken.empty(), "No run throws, stalls or crashes", broken + fmt::format("{} played", runs.size())};
}

} // namespace

std::vector<Verdict> Judge(const std::vector<Run>& runs)
{
    std::vector<Verdict> verdicts{JudgeCompletion(runs)};
    JudgeNewcomer(runs, verdicts);
    for (const RunRule& rule : RUN_RULES) {
        if (const Spread spread = Measure(runs, rule.player, rule.measure); spread.count > 0) {
            verdicts.push_back(
                Within(fmt::format("{}, {}", rule.player.name, rule.figure), spread, rule.least, rule.most));
        }
    }
    JudgeWonBattles(runs, verdicts);
    return verdicts;
}

} // namespace Campaign
