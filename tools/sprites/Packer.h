// Finds a place on one page for each of a set of rectangles.
#pragma once

#include "sprites/Image.h"

#include <span>

namespace Bake {

// Sets the x and y of every area, and returns the page that holds them. Throws when no page is large enough.
Area Pack(std::span<Area> areas);

} // namespace Bake
