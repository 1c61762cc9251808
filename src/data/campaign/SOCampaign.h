// The waves of every campaign level, from `content/data/campaign.json`.
#pragma once

#include "data/Prelude.h"
#include "data/stats/CharacterTypes.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

struct EnemySpawnInfo {
    EnemyType enemyType = EnemyType::Normal;
    // Seconds on the wave's clock.
    int spawnTime = 0;
    int amount = 0;

    void Read(JsonObject& json);
};

struct WaveData {
    // From 1. The file does not give it: waves are numbered as they are read.
    int waveIndex = 0;
    // In the order in which they are sent.
    std::vector<EnemySpawnInfo> enemySpawns;

    int TotalAmountEnemy() const;
    void Read(JsonObject& json);
};

struct SOLevelWaveData {
    int level = 0;
    std::vector<WaveData> waves;

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    const std::vector<WaveData>& Waves() const { return waves; }
    void Read(JsonObject& json);
};

class SOCampaign final : public ScriptableObjectSingleton<SOCampaign> {
public:
    // Answers the one enemy id that the capture tool wants to see, while it wants one.
    using CaptureTool = std::function<std::optional<int>()>;
    static void ConnectCaptureTool(CaptureTool tool);

    // A level past the last plays the last one's waves, and one without waves the default ones. Null without either.
    const std::vector<WaveData>* GetWaveListByLevel(int level) const;
    int GetTotalWave(int level) const;
    const WaveData* GetWaveData(int level, int wave) const;
    const WaveData* GetWaveData(int wave) const { return GetWaveData(1, wave); }
    int GetTotalEnemyByChapter(int chapter) const;

    static int GetClampedLevelIndex(int level, int totalLevel);
    static int GetRandomIdEnemyByWave();

    // Numbers the levels and their waves by position.
    void SyncLevelAndWaveIndexes();
    void Read(JsonObject& json);

    std::vector<SOLevelWaveData> waveByLevelInfos;
    std::vector<WaveData> defaultCampaignWaves;
};

} // namespace Games::Scripts::SOData
