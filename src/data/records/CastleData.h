// The saved record of the castle's level.
#pragma once

#include "data/records/BaseDataSave.h"

namespace Games::Scripts::Model {

class CastleData final : public BaseDataSave<CastleData> {
public:
    // Whether there is a next level is the castle table's to say.
    void LevelUp();

    void InitDefault() override;
    void InitHasKey() override;
    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;

    int CurrentLevel = 0;
    int MaxLevel = 0;
};

} // namespace Games::Scripts::Model
