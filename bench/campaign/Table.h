// What a player met at each level, over all that player's runs.
#pragma once

#include "campaign/Run.h"

namespace Campaign {

// Prints nothing for a player without runs.
void PrintTable(const Player& player, const std::vector<Run>& runs);

} // namespace Campaign
