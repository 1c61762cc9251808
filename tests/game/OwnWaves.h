// Lets a test or a tool replace the campaign's waves until the game is started again.
#pragma once

#include "data/campaign/SOCampaign.h"

namespace Testing {

// Gives every level these waves.
void SetWaves(const std::vector<std::vector<Games::Scripts::EnemySpawnInfo>>& waves);

} // namespace Testing
