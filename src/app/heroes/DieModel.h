// A hero's die: a lit, rounded cube with an icon and a count on each face.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {
class Dice;
}

namespace Games::Scripts::App {

// At rest at that point of the slot.
Core::Battle::Dice& AddDie(SceneObject& slot, Vector2 position, int sortingOrder);

} // namespace Games::Scripts::App
