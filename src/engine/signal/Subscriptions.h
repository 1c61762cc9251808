// The listeners that one object has added to static signals, so that it can take them all off again in one call.
#pragma once

#include "engine/signal/Signal.h"

namespace Engine {

class Subscriptions final {
public:
    template <class Owner, class Method, class... Payload>
    void Add(const StaticSignal<Payload...>& signal, Owner* owner, Method method)
    {
        signal.AddListener(owner, method);
        _removals.emplace_back([&signal, owner, method] { signal.RemoveListener(owner, method); });
    }

    void RemoveAll()
    {
        for (const auto& remove : _removals) {
            remove();
        }
        _removals.clear();
    }

private:
    std::vector<std::function<void()>> _removals;
};

} // namespace Engine
