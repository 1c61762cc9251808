// The fullest battle, set up by hand: four heroes with all their weapons and skills and extra shots on every face,
// under a crowd of enemies who never fall. Each step throws when the game does not come into the situation.
#pragma once

#include "game/GameHarness.h"
#include "game/ScriptedPlayer.h"

#include <array>

namespace Testing {

// The ids of the heroes that it places.
constexpr std::array CROWD_HEROES{1, 2, 3, 4};

// From the fight page, until the four heroes fight at the current level in long frames. The waves are held back until
// the caller lets them go, and no enemy has come yet.
void StartFight(GameHarness& game, ScriptedPlayer& player);
// From the fight page, into a battle that has begun without its waves, with the four heroes in place.
void StartEmptyBattle(GameHarness& game);
// Gives the heroes in place all their skills, and extra shots on every face.
void ArmHeroes(GameHarness& game);
// Arms the heroes, sends in that many enemies, and steps until they have reached the walls and every die has rolled.
void GatherCrowd(GameHarness& game, int enemyCount);
// Whether the battle is still as `GatherCrowd` left it.
bool IsCrowdHeld(int enemyCount);

} // namespace Testing
