#include "campaign/Criteria.h"

#include "campaign/Spread.h"

#include <fmt/core.h>

namespace Campaign {
namespace {

constexpr int ALL_HEROES = 5;
// The lands come round no easier than these last levels of the first round.
constexpr int FIRST_LEVEL_OF_LAST_STRETCH = 15;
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

// Up to and with the win of the level.
template <int LEVEL>
double BattlesToClear(const Run& run)
{
    const auto win =
        std::ranges::find_if(run.battles, [](const Battle& battle) { return battle.isWon && battle.level == LEVEL; });
    return win != run.battles.end() ? static_cast<double>(win - run.battles.begin() + 1) : NEVER;
}

// At one of the levels from FIRST to LAST, all of which must have been won.
template <int FIRST, int LAST>
double MostAttempts(const Run& run)
{
    int most = 0;
    for (int level = FIRST; level <= LAST; ++level) {
        most = std::max(most, run.AttemptsAt(level));
    }
    return run.LevelReached() > LAST ? most : NEVER;
}

double LevelsWon(const Run& run)
{
    return run.LevelReached() - 1;
}

// The share of the castle left at the end of a battle, in %, of every battle of the levels; a lost one leaves none.
Spread CastleLeft(const std::vector<Run>& runs, int first, int last)
{
    Spread left;
    for (const Run& run : runs) {
        for (const Battle& battle : run.battles) {
            if (first <= battle.level && battle.level <= last) {
                left.Add(100 * battle.castleHealth);
            }
        }
    }
    return left;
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

// Of the battles of the first round.
double PercentWithPurchase(const Run& run)
{
    const auto isOfFirstRound = [](const Battle& battle) { return battle.level <= LAST_LEVEL; };
    const auto battles = std::ranges::count_if(run.battles, isOfFirstRound);
    const auto count = std::ranges::count_if(
        run.battles, [&](const Battle& battle) { return isOfFirstRound(battle) && battle.purchases > 0; });
    return battles == 0 ? 0 : 100.0 * static_cast<double>(count) / static_cast<double>(battles);
}

double LevelOfStop(const Run& run)
{
    return run.AttemptsAt(run.LevelReached()) >= MOST_ATTEMPTS ? run.LevelReached() : NEVER;
}

constexpr std::array RUN_RULES{
    RunRule{KEEN_PLAYER, "battles to clear level 21", BattlesToClear<LAST_LEVEL>, 24, 45},
    RunRule{KEEN_PLAYER, "most attempts at a level", MostAttempts<1, LAST_LEVEL>, 1, MOST_ATTEMPTS},
    RunRule{KEEN_PLAYER, "wins until the third hero", WinsUntilHeroes<3>, 0, 6},
    RunRule{KEEN_PLAYER, "wins until all five heroes", WinsUntilHeroes<ALL_HEROES>, 0, LAST_LEVEL},
    RunRule{KEEN_PLAYER, "% of battles to level 21 followed by a purchase", PercentWithPurchase, 51, 100},
    RunRule{KEEN_PLAYER, "levels won", LevelsWon, LAST_LEVEL_OF_SECOND_ROUND, LAST_LEVEL_OF_SECOND_ROUND},
    RunRule{KEEN_PLAYER, "most attempts at a level from 22 to 42",
            MostAttempts<LAST_LEVEL + 1, LAST_LEVEL_OF_SECOND_ROUND>, 1, MOST_ATTEMPTS},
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

// Over the battles of all the runs together: the mean of one run swings from seed to seed by more than the two
// stretches differ, so that a rule for each run would judge the seeds' dice rather than the levels.
void JudgeSecondRound(const std::vector<Run>& runs, std::vector<Verdict>& verdicts)
{
    std::vector<Run> keen = runs;
    std::erase_if(keen, [](const Run& run) { return run.player.name != KEEN_PLAYER.name; });
    if (keen.empty()) {
        return;
    }
    const Spread before = CastleLeft(keen, FIRST_LEVEL_OF_LAST_STRETCH, LAST_LEVEL);
    const Spread after = CastleLeft(keen, LAST_LEVEL + 1, LAST_LEVEL_OF_SECOND_ROUND);
    Spread ofEachRun;
    for (const Run& run : keen) {
        const Spread runBefore = CastleLeft({run}, FIRST_LEVEL_OF_LAST_STRETCH, LAST_LEVEL);
        const Spread runAfter = CastleLeft({run}, LAST_LEVEL + 1, LAST_LEVEL_OF_SECOND_ROUND);
        if (runBefore.count > 0 && runAfter.count > 0) {
            ofEachRun.Add(runAfter.Mean() - runBefore.Mean());
        }
    }
    const bool holds = before.count > 0 && after.count > 0 && after.Mean() <= before.Mean();
    verdicts.push_back(
        {holds, "Keen player, mean castle left %, levels 22-42: at most that of 15-21",
         fmt::format("{:.1f} of {} battles against {:.1f} of {}; by run {:.0f} to {:.0f} points", after.Mean(),
                     after.count, before.Mean(), before.count, ofEachRun.least, ofEachRun.most)});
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
    JudgeSecondRound(runs, verdicts);
    JudgeWonBattles(runs, verdicts);
    return verdicts;
}

} // namespace Campaign
