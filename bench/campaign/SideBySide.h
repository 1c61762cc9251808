// Plays runs side by side. A process holds one game at a time, so each run gets a process of its own.
#pragma once

#include "campaign/Run.h"

namespace Campaign {

// Fills in each run from its player and seed, starting them in order and at most `jobs` at once.
void PlaySideBySide(std::vector<Run>& runs, unsigned jobs);

} // namespace Campaign
