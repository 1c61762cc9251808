/*
 * Replaces the campaign's default waves and empties its waves by level, then syncs the indexes
 * once every new wave is in the list.
 */
#include "game/OwnWaves.h"

namespace Testing {

using namespace Games::Scripts;

void SetWaves(const std::vector<std::vector<EnemySpawnInfo>>& waves)
{
    SOCampaign& campaign = *SOCampaign::Instance();
    campaign.waveByLevelInfos.clear();
    campaign.defaultCampaignWaves.clear();
    for (const std::vector<EnemySpawnInfo>& entries : waves) {
        campaign.defaultCampaignWaves.push_back({.enemySpawns = entries});
    }
    campaign.SyncLevelAndWaveIndexes();
}

} // namespace Testing
