// The experience that each level of a battle needs, from `content/data/experience.json`.
#pragma once

#include "data/Prelude.h"
#include "foundation/json/JsonReader.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

struct LevelData {
    int levelId = 0;
    int expRequired = 0;

    void Read(JsonObject& json);
};

class SOExpData final : public ScriptableObjectSingleton<SOExpData> {
public:
    // Levels count from 1. Past the end of the table the answer is out of any battle's reach.
    float GetExperienceForLevel(int level) const;
    // Throws when there is no such row.
    const LevelData& GetLevelData(int id) const;

    void Read(JsonObject& json);

    std::vector<LevelData> levelData;
};

} // namespace Games::Scripts::SOData
