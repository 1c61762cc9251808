// Runs each trial in a process of its own, several at a time, so that a crash or a hang is one more failure to report.
#pragma once

#include "soak/Trial.h"

#include <vector>

namespace Soak {

struct Job {
    std::string kind;
    std::function<void(Trial&)> play;
    std::uint64_t seed = 0;
};

struct Results {
    Tally tally;
    int failures = 0;
};

// Prints each failure as it comes, with the arguments that replay it.
Results RunAll(const std::vector<Job>& jobs, int processCount, bool isNarrated);

// A trial that has not called this for a long time is ended as hung.
void ShowSignOfLife();

} // namespace Soak
