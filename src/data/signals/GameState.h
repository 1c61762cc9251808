// Whether the player is at home or in a battle.
#pragma once

namespace Games::Scripts {

enum class GameState { Home, GamePlay };

} // namespace Games::Scripts
