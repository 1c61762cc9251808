// A scripted player's errands at home, all through the pointer. Each begins on any page of the page bar, ends on one,
// and answers how many things it got.
#pragma once

#include "game/GameHarness.h"

namespace Testing {

// Those whose pieces are complete.
int UnlockHeroes(GameHarness& game);

// Each of these buys until nothing more can be paid for, the cheapest first. A new weapon goes before any level.
int BuyCastleLevels(GameHarness& game);
int BuyWeapons(GameHarness& game);
int BuySkillLevels(GameHarness& game);
int SpendEverything(GameHarness& game);

} // namespace Testing
