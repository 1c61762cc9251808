// Plays the game by fixed habits. It may look at anything, but acts only through the pointer. Whoever owns the harness
// owns it. Every step throws when the game does not offer what a player would be waiting for.
#pragma once

#include "game/GameHarness.h"

#include <random>

namespace Testing {

struct Habits {
    // Otherwise one card at random.
    bool claimsAll = false;
    // Otherwise gives up when the castle falls.
    bool revives = false;
    bool doublesReward = false;
    bool unlocksHeroes = false;
    // On all that there is money for.
    bool spends = false;
};

constexpr Habits NEWCOMER{};
constexpr Habits KEEN_PLAYER{
    .claimsAll = true, .revives = true, .doublesReward = true, .unlocksHeroes = true, .spends = true};
// The keen player in all but the spending.
constexpr Habits MISER{.claimsAll = true, .revives = true, .doublesReward = true, .unlocksHeroes = true};

struct BattleReport {
    int level = 0;
    bool isWon = false;
    bool wasRevived = false;
    // Of game time, which stands still while a choice is open.
    float seconds = 0;
    int levelUps = 0;
    // Shares of the castle's full health: at the end, and the least that it had.
    float castleHealth = 1;
    float lowestCastleHealth = 1;
    int mostEnemies = 0;
    // What was bought at home afterwards.
    int purchases = 0;
};

class ScriptedPlayer final {
public:
    // The seed is that of the player's own choices.
    ScriptedPlayer(GameHarness& game, Habits habits, unsigned seed = 1);

    // One round of the game, from home to home: the four steps below, then the errands at home.
    BattleReport PlayRound();

    // From any page of the page bar, until the choice of the first hero is open.
    void StartBattle();
    // Answers every popup until the result opens.
    BattleReport Fight();
    // Until the card popup opens or, with no card to be won, the game is home.
    void TakeReward();
    // From the card popup, until the game is home.
    void FlipCard();

    // One frame of `Fight`, or the few that it takes to answer a popup. False once the battle is over.
    bool StepBattle();

    Habits habits;
    // Called for each frame in which the battle has run.
    std::function<void()> afterBattleFrame;

private:
    void ChooseUpgrade();
    void AnswerRevive();
    void WatchField();
    void AwaitHome();
    std::size_t PickOneOf(std::size_t count);

    GameHarness& _game;
    std::mt19937 _random;
    BattleReport _report;
    double _battleStart = 0;
};

} // namespace Testing
