// The enemies of one theme, which holds the table.
#pragma once

#include "data/BattleTypes.h"
#include "data/Prelude.h"
#include "data/stats/CharacterStatInfo.h"
#include "data/stats/CharacterTypes.h"
#include "engine/render/Sprite.h"

namespace Games::Scripts::SOData {

struct EnemyUnitData {
    // The number of its `EnemyType`.
    int idEnemy = 0;
    Sprite icon;
    CharacterAttackType _characterAttackType = CharacterAttackType::Melee;
    Template<Core::Battle::BaseCharacter> _prefab;
    // At level 1. A loaded table always has Hp, Atk, Range, AttackSpeed, MoveSpeed and Exp.
    CharacterStatInfo _statInfo;

    void Read(JsonObject& json);
};

struct SOEnemyData {
    std::vector<EnemyUnitData> characters;

    // The first enemy stands in for an unknown id. Throws for an empty table, which a loaded one never is.
    const EnemyUnitData& Get(int id) const;
    void Read(JsonObject& json);
};

} // namespace Games::Scripts::SOData
