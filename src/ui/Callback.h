// The two kinds of function that the interface is handed: something to do, and something to wait for.
#pragma once

#include <functional>

namespace Games::Scripts::UI {

using Callback = std::function<void()>;
using Predicate = std::function<bool()>;

// Takes a copy, so that a callback may replace itself while it runs.
inline void InvokeIfSet(Callback callback)
{
    if (callback) {
        callback();
    }
}

} // namespace Games::Scripts::UI
