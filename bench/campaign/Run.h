// One scripted player's way through the campaign, from a fresh save.
#pragma once

#include "game/ScriptedPlayer.h"

namespace Campaign {

// The last level of the three lands, after which they come round again.
constexpr int LAST_LEVEL = 21;
// The keen player goes through the lands twice.
constexpr int LAST_LEVEL_OF_SECOND_ROUND = 2 * LAST_LEVEL;
// Whoever loses a level this often is stopped there.
constexpr int MOST_ATTEMPTS = 5;

struct Player {
    std::string_view name;
    Testing::Habits habits;
    int lastLevel = LAST_LEVEL;
    int mostAttempts = MOST_ATTEMPTS;
};

constexpr Player NEWCOMER{"Newcomer", Testing::NEWCOMER, 1, 1};
constexpr Player KEEN_PLAYER{"Keen player", Testing::KEEN_PLAYER, LAST_LEVEL_OF_SECOND_ROUND};
constexpr Player MISER{"Player who never spends", Testing::MISER};

// Plain bytes, so that it can pass from one process to another.
struct Battle : Testing::BattleReport {
    // Unlocked, after the errands at home that followed it.
    int heroes = 0;
    // The longest stretch in which no hero had an enemy to shoot at, in seconds. The opening counts.
    float longestLull = 0;
};

struct Run {
    Player player;
    unsigned seed = 1;
    std::vector<Battle> battles;
    // False when the game threw, stalled or crashed.
    bool isComplete = false;

    // The level that was lost last, or the one after the last win.
    int LevelReached() const;
    int AttemptsAt(int level) const;
};

// Plays until the player's last level is won, or one is lost too often. Throws when the game misbehaves.
void Play(const Player& player, unsigned seed, const std::function<void(const Battle&)>& afterBattle);

} // namespace Campaign
