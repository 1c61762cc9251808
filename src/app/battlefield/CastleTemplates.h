// The castles of the three themes: "castle/meadow", "castle/dunes" and "castle/gloom".
#pragma once

#include "engine/math/Rect.h"

namespace Games::Scripts::App {

// The line of every castle's walls, around its centre.
constexpr Engine::Rect CASTLE_BORDER{{-3.7F, -2}, {3.7F, 2}};

void RegisterCastleTemplates();

} // namespace Games::Scripts::App
