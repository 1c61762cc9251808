/*
 * Reads the experience table and answers what a level needs, taking row n - 1 for level n.
 */
#include "data/campaign/SOExpData.h"

#include "data/json/ListFields.h"

namespace Games::Scripts::SOData {
namespace {

constexpr float EXPERIENCE_PAST_THE_TABLE = 100000;

} // namespace

void LevelData::Read(JsonObject& json)
{
    json.Require("levelId", levelId);
    json.Require("expRequired", expRequired, AtLeast(1));
}

float SOExpData::GetExperienceForLevel(int level) const
{
    // With 3 rows, level 3 reads the last row and level 4 gets the constant.
    return level > std::ssize(levelData) ? EXPERIENCE_PAST_THE_TABLE
                                         : static_cast<float>(GetLevelData(level).expRequired);
}

const LevelData& SOExpData::GetLevelData(int id) const
{
    // An id of 0 wraps round to a huge index, so at throws for it as it does for one past the end.
    return levelData.at(static_cast<std::size_t>(id) - 1);
}

void SOExpData::Read(JsonObject& json)
{
    json.Read("levelData", levelData);
    RequireNumberedFromOne(json, "levelData", levelData, &LevelData::levelId);
}

} // namespace Games::Scripts::SOData
