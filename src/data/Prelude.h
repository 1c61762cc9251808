// Lets the game's code name the design tables and the player's records without a prefix. Both have a `LevelData`, which
// therefore still needs one.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts {

namespace SOData {
}

namespace Model {
}

using namespace SOData;
using namespace Model;

} // namespace Games::Scripts
