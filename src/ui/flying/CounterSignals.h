// The signal that has the currency counters show their stored amounts again. It is declared here because the flying
// coins send it; the counters offer it as `PlayerCurrencyView::ForceValue`.
#pragma once

#include "engine/signal/Signal.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI::CounterSignals {

inline const StaticSignal<> ForceValue;

} // namespace Games::Scripts::UI::CounterSignals
