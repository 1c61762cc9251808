// The three weapons that every hero has, by the ids under which tables and saves know them.
#pragma once

#include <array>

namespace Games::Scripts {

constexpr int LIGHT_WEAPON = 1;
constexpr int HEAVY_WEAPON = 2;
constexpr int SPECIAL_WEAPON = 3;

constexpr std::array WEAPON_IDS{LIGHT_WEAPON, HEAVY_WEAPON, SPECIAL_WEAPON};

} // namespace Games::Scripts
