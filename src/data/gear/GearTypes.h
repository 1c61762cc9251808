// The rarities and the weapon families of the gear tables.
#pragma once

#include "foundation/json/JsonReader.h"

namespace Games::Scripts {

// The enumerators' order sets their numeric values, so a new one placed in the middle shifts those
// after it.
enum class RarityType { Common, Uncommon, Rare, Epic, Legendary, Mythical, None };

// Pairs each rarity with its name in the JSON files. The unnamed parameter serves only to choose
// the overload by type. A new rarity needs a row here too.
constexpr auto MembersOf(RarityType)
{
    using enum RarityType;
    return std::to_array<EnumMember<RarityType>>({
        {"Common", Common},
        {"Uncommon", Uncommon},
        {"Rare", Rare},
        {"Epic", Epic},
        {"Legendary", Legendary},
        {"Mythical", Mythical},
        {"None", None},
    });
}

enum class WeaponType { Rocket, Freezee, Shuriken, KnockBackTest };

// The data must spell these names exactly as here, including Freezee.
constexpr auto MembersOf(WeaponType)
{
    using enum WeaponType;
    return std::to_array<EnumMember<WeaponType>>({
        {"Rocket", Rocket},
        {"Freezee", Freezee},
        {"Shuriken", Shuriken},
        {"KnockBackTest", KnockBackTest},
    });
}

} // namespace Games::Scripts
