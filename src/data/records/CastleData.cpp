#include "data/records/CastleData.h"

#include "foundation/helpers/Saturate.h"

namespace Games::Scripts::Model {

void CastleData::LevelUp()
{
    CurrentLevel = SaturatingAdd(CurrentLevel, 1);
    MaxLevel = std::max(MaxLevel, CurrentLevel);
    Log::Error("Castle Level: " + std::to_string(CurrentLevel));
    Save();
}

void CastleData::InitDefault()
{
    CurrentLevel = 1;
    MaxLevel = 1;
}

void CastleData::InitHasKey()
{
    // Level 0 shows and fights as level 1, so the first level that was paid for would change nothing.
    CurrentLevel = std::max(CurrentLevel, 1);
}

void CastleData::Read(JsonObject& json)
{
    json.Read("CurrentLevel", CurrentLevel, AtLeast(0));
    json.Read("MaxLevel", MaxLevel, AtLeast(0));
}

void CastleData::Write(JsonWriter& json) const
{
    json.Write("CurrentLevel", CurrentLevel);
    json.Write("MaxLevel", MaxLevel);
}

} // namespace Games::Scripts::Model
