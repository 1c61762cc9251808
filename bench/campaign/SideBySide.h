// Plays runs side by side, each in a process of its own, and brings their battles back.
#pragma once

#include "campaign/Run.h"

namespace Campaign {

// Fills in each run from its player and seed, starting them in order and at most `jobs` at once.
void PlaySideBySide(std::vector<Run>& runs, unsigned jobs);

} // namespace Campaign
