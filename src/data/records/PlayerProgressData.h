// The saved record of how far the player has come in the campaign.
#pragma once

#include "data/records/BaseDataSave.h"

namespace Games::Scripts::Model {

struct LevelData {
    int Level = 0;
    bool Completed = false;

    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;
};

class PlayerProgressData final : public BaseDataSave<PlayerProgressData> {
public:
    // Marks the current level as completed and moves on to the next. There is no last level.
    void LevelUp();
    bool IsCompleted(int level) const;
    bool IsMaxLevel(int level) const { return level >= MaxLevel; }

    void InitDefault() override;
    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;

    // The level that the fight button starts.
    int CurrentLevel = 0;
    std::vector<LevelData> Levels;
    // The highest level reached.
    int MaxLevel = 0;
};

} // namespace Games::Scripts::Model
