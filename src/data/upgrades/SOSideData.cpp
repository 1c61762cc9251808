/*
 * Reads a side upgrade and its level rows, and looks up a level's price and shots.
 */
#include "data/upgrades/SOSideData.h"

#include "data/json/ListFields.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {

void LevelSideValue::Read(JsonObject& json)
{
    json.Read("level", level, AtLeast(1));
    json.Read("price", price, AtLeast(0));
    RequireEntries(json, "sideValues", sideValues);
}

// Rows are matched by their level field, not by position: with rows for levels 1 and 3, level 2
// costs 0.
int SOSideData::GetPrice(int level) const
{
    const LevelSideValue* row = FindBy(levelData, &LevelSideValue::level, level);
    return row != nullptr ? row->price : 0;
}

const std::vector<PlusSideValue>* SOSideData::GetValues(int level) const
{
    const LevelSideValue* row = FindBy(levelData, &LevelSideValue::level, level);
    // Points into the row itself, so it holds only while levelData is unchanged.
    return row != nullptr ? &row->sideValues : nullptr;
}

void SOSideData::Read(JsonObject& json)
{
    json.Read("id", id);
    json.Read("title", title);
    json.Read("description", description);
    json.Read("levelData", levelData);
}

} // namespace Games::Scripts::SOData
