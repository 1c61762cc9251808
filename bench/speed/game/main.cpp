// speed_game start | first-round | battle ENEMIES | fight | pickups | long-play
//
// Runs the game through one scenario and writes its raw readings. It is also the thing to hand to a profiler.

#include "speed/Probe.h"
#include "speed/game/Scenarios.h"
#include "speed/game/TimedGame.h"

#include <iostream>

namespace Speed {
namespace {

void Measure(const std::vector<std::string>& arguments)
{
    TimedGame game;
    const std::string scenario = arguments.empty() ? "" : arguments[0];
    if (scenario == "start") {
        MeasureStart(game);
    } else if (scenario == "first-round") {
        MeasureFirstRound(game);
    } else if (scenario == "battle" && arguments.size() > 1) {
        MeasureBattle(game, std::stoi(arguments[1]));
    } else if (scenario == "fight") {
        MeasureFight(game);
    } else if (scenario == "pickups") {
        MeasurePickups(game);
    } else if (scenario == "long-play") {
        MeasureLongPlay(game);
    } else {
        throw std::runtime_error(
            "usage: speed_game start | first-round | battle ENEMIES | fight | pickups | long-play");
    }
    game.RequireNoExceptions();
    Record("peak_rss_mb", PeakRssMb());
}

} // namespace
} // namespace Speed

int main(int argc, char** argv)
{
    try {
        Speed::Measure({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "speed_game: " << error.what() << '\n';
        return 1;
    }
}
