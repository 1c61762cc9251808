// The row of currency counters along the top of the main scene, and the items that fly into them.
#pragma once

#include "app/scenes/Stage.h"

namespace Games::Scripts::App {

void AddCounters(const Stage& stage);

} // namespace Games::Scripts::App
