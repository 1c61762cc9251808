// Runs each trial in a process of its own, several at a time, so that a crash or a hang is one more failure to report.
#pragma once

#include "soak/Trial.h"

#include <optional>
#include <sys/types.h>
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

// A trial that has not called this for a long time is ended as hung. A process that the trial forks calls it too.
void ShowSignOfLife();

// What the trial is trying to do while this lives, which a hang is reported with. The one before it comes back after.
class Aim final {
public:
    explicit Aim(std::string what);
    ~Aim();
    Aim(const Aim&) = delete;
    Aim& operator=(const Aim&) = delete;

private:
    std::string _before;
};

// The last aim of this trial, or of a process that it forked.
std::string CurrentAim();

// Waits for a process that the trial forked, for as long as that shows signs of life. One that shows none for longer
// than its own watchdog allows is killed, and then there is no status.
std::optional<int> AwaitChild(pid_t child);

} // namespace Soak
