// The scenarios in which the game is played as a player would.
#include "app/Game.h"
#include "game/Reach.h"
#include "game/ScriptedPlayer.h"
#include "speed/Probe.h"
#include "speed/game/Scenarios.h"
#include "speed/game/TimedGame.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

#include <thread>
#include <utility>

namespace Speed {
namespace {

using namespace Engine;
using namespace Testing;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double FRAME_PERIOD_MS = 1000.0 / 60;
constexpr int LONG_PLAY_BATTLES = 50;

// Long frames get through a battle in the time that there is, and each has more to do than a player's.
constexpr double FIGHT_FRAME_TIME = 1.0 / 15;

void LookAroundHome(TimedGame& game)
{
    for (const char* control : {"Pages/Hero", "UnlockedHeroes/HeroElementUI", "Back", "Pages/Skill", "Pages/Tower"}) {
        GoTo(game, control);
        game.StepSeconds(1);
    }
}

} // namespace

void MeasureStart(TimedGame& game)
{
    double lastFrame = NowMs();
    game.Launch();
    Games::Scripts::App::DressWindow();

    // At the pace of the window's loop.
    const auto runUntil = [&](std::string_view what, bool (*condition)()) {
        Await(game, what, [&] {
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(Milliseconds(lastFrame + FRAME_PERIOD_MS - NowMs()));
            const double now = NowMs();
            game.frameTime = (now - std::exchange(lastFrame, now)) / 1000;
            return false;
        });
    };
    runUntil("a picture", [] { return Graphics::Statistics().drawCalls > 0; });
    Record("first_picture_at", NowMs());
    // The frames that follow the first picture, up to the one that makes the fight button ready.
    game.isRecording = true;
    runUntil("the fight page", [] { return FindTappable("FightBtn") != nullptr; });
    game.isRecording = false;
    Record("home_ready_at", NowMs());
}

void MeasureFirstRound(TimedGame& game)
{
    game.Load();
    game.isRecording = true;
    game.frameTime = 1.0 / 30;
    LookAroundHome(game);

    ScriptedPlayer player(game, {.claimsAll = true, .revives = true, .doublesReward = true});
    player.StartBattle();
    const double usualFrameTime = std::exchange(game.frameTime, FIGHT_FRAME_TIME);
    if (!player.Fight().isWon) {
        throw std::runtime_error("The first battle was lost, so not all of its rewards can be measured");
    }
    game.frameTime = usualFrameTime;
    player.TakeReward();
    player.FlipCard();
}

void MeasureLongPlay(TimedGame& game)
{
    game.settings.output = Output::None;
    game.frameTime = Time::MAX_FRAME_TIME;
    game.StartGame();
    ScriptedPlayer player(game, KEEN_PLAYER);
    // Simulating the doubled heaps would take longer than all the battles.
    player.habits.doublesReward = false;
    for (int battle = 0; battle < LONG_PLAY_BATTLES; ++battle) {
        player.PlayRound();
        game.RequireNoExceptions();
        Record("rss_mb", RssMb());
    }
}

} // namespace Speed
