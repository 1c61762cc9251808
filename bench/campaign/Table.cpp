/*
 * Gathers one player's battles into a row for each level and prints the rows in level order, which
 * the map keeps. PrintTable adds the attempts of each run first and its won battles second. Cell
 * then turns each Spread into text.
 */
#include "campaign/Table.h"

#include "campaign/Spread.h"

#include <fmt/core.h>

#include <map>

namespace Campaign {
namespace {

// Shared by the heading and the rows, so that they line up.
constexpr std::string_view COLUMNS = "{:>5}  {:>5}  {:<11} {:<14} {:<11} {:<13} {:<13} {:>7}  {:<11} {}\n";

struct Row {
    Spread attempts;
    // The rest is of the won battles alone.
    Spread seconds;
    Spread levelUps;
    Spread health;
    Spread lowestHealth;
    // Battles with a revive, since wasRevived adds at most one for each.
    int revives = 0;
    Spread mostEnemies;
    Spread longestLull;

    void AddWin(const Battle& battle)
    {
        seconds.Add(battle.seconds);
        levelUps.Add(battle.levelUps);
        // From a share to percent: 0.25 becomes 25.
        health.Add(100 * battle.castleHealth);
        lowestHealth.Add(100 * battle.lowestCastleHealth);
        revives += battle.wasRevived ? 1 : 0;
        mostEnemies.Add(battle.mostEnemies);
        longestLull.Add(battle.longestLull);
    }
};

std::string Cell(const Spread& spread, int decimals = 0)
{
    // An empty Spread has infinite bounds, and its mean would be 0 divided by 0. A level that was
    // never won gets here.
    if (spread.count == 0) {
        return "-";
    }
    // With one decimal, 1, 1 and 4 give "2.0 (1-4)". The bounds are rounded to whole numbers
    // whatever the decimals.
    return fmt::format("{:.{}f} ({:.0f}-{:.0f})", spread.Mean(), decimals, spread.least, spread.most);
}

} // namespace

void PrintTable(const Player& player, const std::vector<Run>& runs)
{
    std::map<int, Row> rows;
    for (const Run& run : runs) {
        if (run.player.name != player.name) {
            continue;
        }
        // Ends at the first level without a battle. Each run adds one figure for each level, so
        // attempts.count is the number of runs that tried it.
        for (int level = 1; run.AttemptsAt(level) > 0; ++level) {
            rows[level].attempts.Add(run.AttemptsAt(level));
        }
        for (const Battle& battle : run.battles) {
            if (battle.isWon) {
                rows[battle.level].AddWin(battle);
            }
        }
    }
    if (rows.empty()) {
        return;
    }

    fmt::print("{}: mean (least-most) over the seeds. All after the attempts is of won battles.\n", player.name);
    fmt::print(COLUMNS, "level", "won", "attempts", "length s", "level-ups", "castle left %", "at lowest %", "revived",
               "crowd", "longest lull s");
    for (const auto& [level, row] : rows) {
        // Won battles against runs that tried the level, not against all attempts.
        fmt::print(COLUMNS, level, fmt::format("{}/{}", row.seconds.count, row.attempts.count), Cell(row.attempts, 1),
                   Cell(row.seconds), Cell(row.levelUps, 1), Cell(row.health), Cell(row.lowestHealth), row.revives,
                   Cell(row.mostEnemies), Cell(row.longestLull, 1));
    }
    fmt::print("\n");
}

} // namespace Campaign
