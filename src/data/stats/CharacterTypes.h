// The kinds of character, as the design tables and the battle both name them.
#pragma once

#include "foundation/json/JsonReader.h"

namespace Games::Scripts {

// The number is the enemy's id in a theme's enemy table.
enum class EnemyType { Normal = 1, Elite, Boss };

constexpr auto MembersOf(EnemyType)
{
    using enum EnemyType;
    return std::to_array<EnumMember<EnemyType>>({
        {"Normal", Normal},
        {"Elite", Elite},
        {"Boss", Boss},
    });
}

enum class CharacterAttackType { Melee, Range };

constexpr auto MembersOf(CharacterAttackType)
{
    using enum CharacterAttackType;
    return std::to_array<EnumMember<CharacterAttackType>>({
        {"Melee", Melee},
        {"Range", Range},
    });
}

enum class CharacterType { Hero, EnemyNormal, EnemyElite, EnemyBoss };

} // namespace Games::Scripts
