// The figures that describe the castle, an enemy or a weapon.
#pragma once

#include "foundation/json/JsonReader.h"

namespace Games::Scripts {

enum class CharacterStatType { Hp, Atk, Range, AttackSpeed, MoveSpeed, KnockBack, Exp, Defense, HpRegen };

constexpr auto MembersOf(CharacterStatType)
{
    using enum CharacterStatType;
    return std::to_array<EnumMember<CharacterStatType>>({
        {"Hp", Hp},
        {"Atk", Atk},
        {"Range", Range},
        {"AttackSpeed", AttackSpeed},
        {"MoveSpeed", MoveSpeed},
        {"KnockBack", KnockBack},
        {"Exp", Exp},
        {"Defense", Defense},
        {"HpRegen", HpRegen},
    });
}

} // namespace Games::Scripts
