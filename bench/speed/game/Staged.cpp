// The scenarios that are set up by hand: to hold the game at its fullest for as long as it is measured, or to give a
// battle four heroes with all their weapons and skills from its start.
#include "battle/control/BattleController.h"
#include "battle/spawning/SpawnCharacterInBattle.h"
#include "data/records/PlayerModel.h"
#include "game/FullestBattle.h"
#include "game/Reach.h"
#include "screens/pickups/ResultHandler.h"
#include "speed/game/Scenarios.h"
#include "speed/game/TimedGame.h"

namespace Speed {
namespace {

using namespace Games::Scripts;
using namespace Games::Scripts::Core::Battle;
using namespace Testing;

constexpr float BATTLE_SECONDS = 15;

// The end of the first land: five waves of 447 enemies, two of them bosses, which come many at a time.
constexpr int FIGHT_LEVEL = 7;
// Ten minutes of frames at least, far more than the waves take, so that a fight that does not end fails.
constexpr int LONGEST_FIGHT_STEPS = 60 * 60 * 10;

constexpr int PICKUPS_OF_A_KIND = 150;
// From the throw of the last one. Any longer, and it would mostly be a heap at rest.
constexpr float PICKUP_SECONDS = 2;

void RecordSeconds(TimedGame& game, float seconds)
{
    game.frameTime = 1.0 / 60;
    game.isRecording = true;
    game.StepSeconds(seconds);
    game.isRecording = false;
}

} // namespace

void MeasureBattle(TimedGame& game, int enemyCount)
{
    game.Load();
    StartEmptyBattle(game);
    GatherCrowd(game, enemyCount);

    RecordSeconds(game, BATTLE_SECONDS);
    if (!IsCrowdHeld(enemyCount)) {
        throw std::runtime_error("The battle did not stay as it was set up");
    }
}

void MeasureFight(TimedGame& game)
{
    game.Load();
    PlayerModel::ProgressData().CurrentLevel = FIGHT_LEVEL;
    ScriptedPlayer player(game, {.claimsAll = true});
    StartFight(game, player);
    ArmHeroes(game);

    game.frameTime = 1.0 / 60;
    BattleController::SpawnObjInBattle().SetSpawnPaused(false);
    Await(game, "the first enemy", [] { return SpawnCharacterInBattle::GetAliveEnemyCount() > 0; });
    // Every frame after the one in which the first enemy came, up to the one that declares the win. Those under the
    // card popup and its claims are in as they come: the battle stands still in them, but the game draws and a player
    // waits on them as on any other.
    game.isRecording = true;
    for (int step = 0; player.StepBattle(); ++step) {
        if (step == LONGEST_FIGHT_STEPS) {
            throw std::runtime_error("The fight has not ended");
        }
    }
    game.isRecording = false;

    const BattleReport report = player.Fight();
    if (!report.isWon || report.levelUps == 0) {
        throw std::runtime_error("The fight was lost, or brought no cards");
    }
}

void MeasurePickups(TimedGame& game)
{
    game.Load();
    StartEmptyBattle(game);
    BattleController::Instance().WinBattle();
    Await(game, "the result", [] { return FindTappable("Continue") != nullptr; });

    // In place of the battle's own, and at the pace of a real reward: one of each kind a frame.
    auto& handler = UI::ResultHandler::Instance();
    const RoutineHandle collecting = handler.StartAsync(handler.BeginCollectAfterContinue());
    Await(game, "the pickups to be collected", [&] { return !collecting.IsRunning(); });
    game.frameTime = 1.0 / 60;
    for (int i = 0; i < PICKUPS_OF_A_KIND; ++i) {
        handler.SpawnCurrency(CurrencyType::Gold, 1);
        handler.SpawnCurrency(CurrencyType::SkillBottle, 1);
        handler.SpawnHeroCurrency(CROWD_HEROES.front(), 1);
        game.Step();
    }
    RecordSeconds(game, PICKUP_SECONDS);
}

} // namespace Speed
