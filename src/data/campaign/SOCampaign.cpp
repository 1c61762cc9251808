/*
 * Reads the waves of each campaign level and answers which waves a level plays and how many
 * enemies they hold. The wave queries go through GetWaveListByLevel, so its fallbacks apply to
 * counts and lookups alike. Single waves are found by their number, not their position, so
 * SyncLevelAndWaveIndexes must run after the lists change and before a wave is looked up; Read
 * does so itself.
 */
#include "data/campaign/SOCampaign.h"

#include "data/json/ListFields.h"
#include "engine/core/Random.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/helpers/Saturate.h"

namespace Games::Scripts::SOData {
namespace {

// Beyond these a wave would in effect never end.
constexpr int LATEST_SPAWN_TIME = 600;
constexpr int LARGEST_SPAWN = 1000;

// Handed to Random::Range as the upper bound, with 0 as the lower.
constexpr int RANDOM_ENEMY_IDS = 10;

// Wraps the tool in a type of its own, by which Context finds it.
struct CaptureToolSeam {
    SOCampaign::CaptureTool tool;
};

// Overwrites whatever numbers the waves had, so the first gets 1, the second 2 and so on.
void NumberWaves(std::vector<WaveData>& waves)
{
    int number = 0;
    for (WaveData& wave : waves) {
        wave.waveIndex = ++number;
    }
}

} // namespace

void EnemySpawnInfo::Read(JsonObject& json)
{
    json.Read("enemyType", enemyType);
    json.Read("spawnTime", spawnTime, Between(0, LATEST_SPAWN_TIME));
    json.Read("amount", amount, Between(0, LARGEST_SPAWN));
}

int WaveData::TotalAmountEnemy() const
{
    int total = 0;
    for (const EnemySpawnInfo& spawn : enemySpawns) {
        // Saturates, so that a sum too large for an int stays at the limit instead of overflowing.
        total = SaturatingAdd(total, spawn.amount);
    }
    return total;
}

void WaveData::Read(JsonObject& json)
{
    json.Read("enemySpawns", enemySpawns);
}

void SOLevelWaveData::Read(JsonObject& json)
{
    json.Require("level", level);
    json.Read("waves", waves);
}

void SOCampaign::ConnectCaptureTool(CaptureTool tool)
{
    Context::Get<CaptureToolSeam>().tool = std::move(tool);
}

// With three levels in the table, level 8 is clamped to index 2 and plays the third level's waves.
// If that row has no waves, the default list is used, not a neighbouring level's. The pointer
// leads into this table, so it must not be kept across a change to the lists.
const std::vector<WaveData>* SOCampaign::GetWaveListByLevel(int level) const
{
    if (!waveByLevelInfos.empty()) {
        const int index = GetClampedLevelIndex(level, static_cast<int>(waveByLevelInfos.size()));
        const std::vector<WaveData>& waves = waveByLevelInfos[static_cast<std::size_t>(index)].waves;
        if (!waves.empty()) {
            return &waves;
        }
    }
    return defaultCampaignWaves.empty() ? nullptr : &defaultCampaignWaves;
}

int SOCampaign::GetTotalWave(int level) const
{
    const std::vector<WaveData>* waves = GetWaveListByLevel(level);
    return waves != nullptr ? static_cast<int>(waves->size()) : 0;
}

const WaveData* SOCampaign::GetWaveData(int level, int wave) const
{
    const std::vector<WaveData>* waves = GetWaveListByLevel(level);
    // Null both when the level has no waves at all and when none has this number.
    return waves != nullptr ? FindBy(*waves, &WaveData::waveIndex, wave) : nullptr;
}

int SOCampaign::GetTotalEnemyByChapter(int chapter) const
{
    int total = 0;
    // Wave numbers run from 1 up to and including the total, matching what NumberWaves assigns.
    for (int wave = 1; wave <= GetTotalWave(chapter); ++wave) {
        if (const WaveData* data = GetWaveData(chapter, wave)) {
            total = SaturatingAdd(total, data->TotalAmountEnemy());
        }
    }
    return total;
}

// For three levels, level 0 gives index 0, level 2 gives 1 and level 9 gives 2. A total of 0 also
// gives 0, so the caller must check for an empty list before using the index.
int SOCampaign::GetClampedLevelIndex(int level, int totalLevel)
{
    return std::max(std::min(level, totalLevel), 1) - 1;
}

int SOCampaign::GetRandomIdEnemyByWave()
{
    const CaptureTool& tool = Context::Get<CaptureToolSeam>().tool;
    // An unconnected tool is an empty function, and calling it would throw, hence the test first.
    const std::optional<int> wanted = tool ? tool() : std::nullopt;
    return wanted ? *wanted : Random::Range(0, RANDOM_ENEMY_IDS);
}

void SOCampaign::SyncLevelAndWaveIndexes()
{
    int number = 0;
    for (SOLevelWaveData& level : waveByLevelInfos) {
        level.SetLevel(++number);
        NumberWaves(level.waves);
    }
    NumberWaves(defaultCampaignWaves);
}

void SOCampaign::Read(JsonObject& json)
{
    json.Read("waveByLevelInfos", waveByLevelInfos);
    // Must come before the renumbering below, which would overwrite wrong level numbers from the
    // file and leave nothing to check.
    RequireNumberedFromOne(json, "waveByLevelInfos", waveByLevelInfos, &SOLevelWaveData::level);
    RequireEntries(json, "defaultCampaignWaves", defaultCampaignWaves);
    SyncLevelAndWaveIndexes();
}

} // namespace Games::Scripts::SOData
