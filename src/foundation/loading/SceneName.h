// The keys of the scenes.
#pragma once

namespace Games::Scripts::SceneName {

constexpr const char* MAIN_SCENE = "MainScene";
constexpr const char* VORTEX_MAP = "VortexMap";
constexpr const char* ARENA_MAP = "ArenaMap";
constexpr const char* MAP_01 = "Map01";
constexpr const char* MAP_02 = "Map02";

} // namespace Games::Scripts::SceneName
