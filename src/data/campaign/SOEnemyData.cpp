/*
 * Reads the enemies of a theme with their level 1 stats, and finds one by id, falling back to the
 * first.
 */
#include "data/campaign/SOEnemyData.h"

#include "data/json/AssetFields.h"
#include "data/json/ListFields.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {

void EnemyUnitData::Read(JsonObject& json)
{
    using enum CharacterStatType;
    json.Require("idEnemy", idEnemy);
    json.Read("icon", icon);
    json.Read("_characterAttackType", _characterAttackType);
    json.Require("_prefab", _prefab);
    // The listed stats are the ones handed to ReadStats as needed; code that uses another stat of
    // an enemy must add it here.
    _statInfo.stats = ReadStats(json.Get("_statInfo"), {Hp, Atk, Range, AttackSpeed, MoveSpeed, Exp});
}

const EnemyUnitData& SOEnemyData::Get(int id) const
{
    const EnemyUnitData* enemy = FindBy(characters, &EnemyUnitData::idEnemy, id);
    // Uses at rather than an index, so an empty table throws instead of reading past its end.
    return enemy != nullptr ? *enemy : characters.at(0);
}

void SOEnemyData::Read(JsonObject& json)
{
    RequireEntries(json, "characters", characters);
}

} // namespace Games::Scripts::SOData
