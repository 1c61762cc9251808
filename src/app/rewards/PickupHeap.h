// The reward pickups in the main scene: their handler, their templates, and the unseen pit in which they pile up. They
// fall away from the camera, which shows their height as a shift up the screen.
#pragma once

#include "app/scenes/Stage.h"

namespace Games::Scripts::App {

// The oval that the heap covers, in canvas units from the middle of the safe area. The result popup keeps it free.
constexpr Vector2 HEAP_CENTER{0, -400};
constexpr Vector2 HEAP_SIZE{980, 520};

// The page bar must have been added.
void AddPickupHeap(const Stage& stage);

} // namespace Games::Scripts::App
