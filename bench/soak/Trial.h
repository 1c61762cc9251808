// A trial: one run of the game that a seed decides. It counts what it met, and throws when the game breaks a rule.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace Soak {

using Tally = std::map<std::string, int>;

class Failure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> otherwise, Arguments&&... arguments)
{
    if (!holds) {
        throw Failure(fmt::format(otherwise, std::forward<Arguments>(arguments)...));
    }
}

struct Trial {
    std::uint64_t seed = 0;
    // Empty at first, and removed afterwards.
    std::filesystem::path folder;
    // Whether to print every gesture and every line of the game's log.
    bool isNarrated = false;
    Tally tally;

    // For play that is only a means to the trial's end, and is left out of its tally.
    Trial Uncounted() const { return {seed, folder, isNarrated}; }

    void Narrate(std::string_view line) const
    {
        if (isNarrated) {
            fmt::print(stderr, "{}\n", line);
        }
    }
};

// Battles with the home screens between them, on one running game.
void PlayBattles(Trial& trial, int battleCount);
// The game is killed in a purchase or a reward, and started again.
void KillAndRestart(Trial& trial);
void PlayOnDamagedSave(Trial& trial);
void PlayOnDamagedContent(Trial& trial);

} // namespace Soak
