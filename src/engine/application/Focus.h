// The player's attention, as the window reports it. The game runs on without the focus; only hiding it pauses.
#pragma once

#include "engine/signal/Signal.h"

namespace Engine::Focus {

inline const StaticSignal<> OnLost;

} // namespace Engine::Focus
