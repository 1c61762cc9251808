// The currencies of the player's wallet. Their numbers are stored in saves.
#pragma once

#include "foundation/json/JsonReader.h"

namespace Games::Scripts {

enum class CurrencyType { Gold, Gem, SkillBottle };

constexpr auto MembersOf(CurrencyType)
{
    using enum CurrencyType;
    return std::to_array<EnumMember<CurrencyType>>({
        {"Gold", Gold},
        {"Gem", Gem},
        {"SkillBottle", SkillBottle},
    });
}

} // namespace Games::Scripts
