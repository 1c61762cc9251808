// The real game as a trial runs it: on the trial's seed, with its save in the trial's folder.
#pragma once

#include "game/GameHarness.h"
#include "soak/Trial.h"

#include <set>

namespace Soak {

class Game final : public Testing::GameHarness {
public:
    explicit Game(const Trial& trial);

    // Fails the trial when an exception has been logged. Of the other lines, only the errors are kept.
    void ReadLog();
    bool HasErrorAbout(std::string_view name) const;

private:
    const Trial& _trial;
    std::set<std::string> _errors;
};

} // namespace Soak
