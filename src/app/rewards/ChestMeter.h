// The chest meter of the result popup.
#pragma once

#include "app/kit/Placement.h"
#include "screens/result/ChestProgress.h"

namespace Games::Scripts::App {

// The spot is that of the chest, under which the bar hangs. The burst is a child of the parent, so as to outlast the
// meter.
UI::ChestProgress& AddChestMeter(Kit::Parent parent, Kit::Spot spot);

} // namespace Games::Scripts::App
