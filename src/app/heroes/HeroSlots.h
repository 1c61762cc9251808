// The four places for heroes on the castle, and the managers that fill and upgrade them.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::App {

struct Stage;

void AddHeroSlots(const Stage& stage);

// The empty places as they are marked on a castle's deck, so that they come and go with the castle.
void AddSlotSockets(SceneObject& castle);

} // namespace Games::Scripts::App
