/*
 * Tracks the campaign as a current level, a highest level and a list of per-level entries, and
 * reads and writes them as JSON.
 */
#include "data/records/PlayerProgressData.h"

#include "foundation/helpers/FindBy.h"
#include "foundation/helpers/Saturate.h"

namespace Games::Scripts::Model {

void LevelData::Read(JsonObject& json)
{
    json.Read("Level", Level);
    json.Read("Completed", Completed);
}

void LevelData::Write(JsonWriter& json) const
{
    json.Write("Level", Level);
    json.Write("Completed", Completed);
}

// With CurrentLevel and MaxLevel both 3, level 3 is marked and both become 4. From CurrentLevel 1
// with MaxLevel 4, CurrentLevel becomes 2 and MaxLevel stays 4.
void PlayerProgressData::LevelUp()
{
    // Reusing an existing entry keeps a replayed level from being listed twice.
    if (LevelData* entry = FindBy(Levels, &LevelData::Level, CurrentLevel)) {
        entry->Completed = true;
    } else {
        Levels.push_back({CurrentLevel, true});
    }
    Save();

    // At the largest int the level stays where it is instead of overflowing.
    CurrentLevel = SaturatingAdd(CurrentLevel, 1);
    MaxLevel = std::max(MaxLevel, CurrentLevel);
    Save();
}

bool PlayerProgressData::IsCompleted(int level) const
{
    return std::ranges::any_of(Levels, [level](LevelData entry) { return entry.Level == level && entry.Completed; });
}

void PlayerProgressData::InitDefault()
{
    CurrentLevel = 1;
    MaxLevel = 1;
}

void PlayerProgressData::Read(JsonObject& json)
{
    json.Read("CurrentLevel", CurrentLevel, AtLeast(0));
    json.Read("Levels", Levels);
    json.Read("MaxLevel", MaxLevel, AtLeast(0));
}

void PlayerProgressData::Write(JsonWriter& json) const
{
    json.Write("CurrentLevel", CurrentLevel);
    json.Write("Levels", Levels);
    json.Write("MaxLevel", MaxLevel);
}

} // namespace Games::Scripts::Model
