// What the effects share. They are there only to be looked at, and must not change how the game goes.
#pragma once

#include "engine/core/Random.h"

namespace Engine::Decoration {

// Apart from the source that the game's rules draw from.
RandomSource& Chance();

// False without output, when an effect need only keep its time.
bool IsSeen();

} // namespace Engine::Decoration
