// What a balanced campaign means, as checks on the runs.
#pragma once

#include "campaign/Run.h"

namespace Campaign {

struct Verdict {
    bool holds = false;
    std::string rule;
    std::string measured;
};

// A rule for one player must hold in every run of that player. Those for a player without runs are left out.
std::vector<Verdict> Judge(const std::vector<Run>& runs);

} // namespace Campaign
