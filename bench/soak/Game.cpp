/*
 * Ties a game's seed and save folder to its trial, and reads its log in batches: ReadLog narrates
 * the new lines and keeps the errors, which HasErrorAbout searches later.
 */
#include "soak/Game.h"

#include <algorithm>
#include <utility>

namespace Soak {

using namespace Engine;

Game::Game(const Trial& trial) : _trial(trial)
{
    settings.seed = trial.seed;
    settings.dataFolder = trial.folder / "save";
}

void Game::ReadLog()
{
    // The log is emptied before its lines are judged, so none is read twice, even when Require
    // throws.
    for (const Testing::LogLine& line : std::exchange(log, {})) {
        _trial.Narrate("    " + Log::Render(line.text, false));
        Require(line.type != LogType::Exception, "an exception was logged: {}", line.text);
        if (line.type == LogType::Error) {
            _errors.insert(line.text);
        }
    }
}

bool Game::HasErrorAbout(std::string_view name) const
{
    return std::ranges::any_of(_errors, [name](const std::string& line) { return line.find(name) != line.npos; });
}

} // namespace Soak
