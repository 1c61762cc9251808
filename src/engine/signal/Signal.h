// Typed signals. A dispatch calls, in the order of their adding, the listeners that were there when it began; one that
// throws ends the dispatch. A listener whose owner has been destroyed is never called.
#pragma once

#include "engine/core/Context.h"
#include "engine/core/Handle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Names one registration of a callback, which unlike a method cannot be compared.
enum class ListenerId : unsigned { None };

template <class... Payload>
class Signal final {
public:
    using Callback = std::function<void(Payload...)>;

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner* owner, Method method)
    {
        Add(owner->Life(), KeyOf(method), [owner, method](Payload... payload) { (owner->*method)(payload...); });
    }

    ListenerId AddListener(const Tracked* owner, Callback callback)
    {
        return Add(owner->Life(), {}, std::move(callback));
    }

    // For a callback that refers to nothing shorter-lived than the signal.
    ListenerId AddListener(Callback callback) { return Add({}, {}, std::move(callback)); }

    // Removes the latest registration of that method of that object, if there is one.
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method)
    {
        RemoveLast([&](const Listener& listener) {
            return listener.owner == owner->Life() && listener.method == KeyOf(method);
        });
    }

    void RemoveListener(ListenerId id)
    {
        RemoveLast([id](const Listener& listener) { return listener.id == id; });
    }

    void RemoveAllListeners() { _listeners.reset(); }

    std::size_t ListenerCount() const
    {
        if (!_listeners) {
            return 0;
        }
        return static_cast<std::size_t>(
            std::ranges::count_if(*_listeners, [](const Listener& listener) { return !listener.IsGone(); }));
    }

    void Dispatch(Payload... payload) const
    {
        if (const std::shared_ptr<const List> listeners = _listeners) {
            for (const Listener& listener : *listeners) {
                if (!listener.IsGone()) {
                    listener.callback(payload...);
                }
            }
        }
    }

private:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    // One that was removed is left as a gap without a callback, so that removing does not move all that follow.
    struct Listener {
        ListenerId id;
        Lifeline owner;
        MethodKey method;
        Callback callback;

        bool IsGone() const { return !callback || owner.HasEnded(); }
    };

    // Gaps and listeners whose owners are gone are swept out when the list has doubled since the last sweep, which
    // keeps adding cheap for a signal that thousands of short-lived objects listen to.
    static constexpr std::size_t FIRST_SWEEP = 16;

    using List = std::vector<Listener>;

    template <class Method>
    static MethodKey KeyOf(Method method)
    {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    // A running dispatch shares the list, so it is copied only when it changes during one.
    List& Edit()
    {
        if (_listeners.use_count() != 1) {
            _listeners = std::make_shared<List>(_listeners ? *_listeners : List{});
        }
        return *_listeners;
    }

    ListenerId Add(const Lifeline& owner, MethodKey method, Callback callback)
    {
        List& listeners = Edit();
        if (listeners.size() >= _sweepAt) {
            std::erase_if(listeners, [](const Listener& listener) { return listener.IsGone(); });
            _sweepAt = std::max(FIRST_SWEEP, 2 * listeners.size());
        }
        listeners.push_back({ListenerId{++_lastId}, owner, method, std::move(callback)});
        return listeners.back().id;
    }

    template <class Matches>
    void RemoveLast(Matches matches)
    {
        List& listeners = Edit();
        for (auto listener = listeners.end(); listener != listeners.begin();) {
            if (--listener; listener->callback && matches(*listener)) {
                *listener = {};
                while (!listeners.empty() && !listeners.back().callback) {
                    listeners.pop_back();
                }
                return;
            }
        }
    }

    std::shared_ptr<List> _listeners;
    std::size_t _sweepAt = 0;
    unsigned _lastId = 0;
};

// A signal to declare as an `inline const` static. Its listeners live in the context and end with the application.
template <class... Payload>
class StaticSignal final {
public:
    template <class... Listener>
    auto AddListener(Listener&&... listener) const
    {
        return Live().AddListener(std::forward<Listener>(listener)...);
    }

    template <class... Listener>
    void RemoveListener(Listener... listener) const
    {
        Live().RemoveListener(listener...);
    }

    void Dispatch(Payload... payload) const { Live().Dispatch(payload...); }
    std::size_t ListenerCount() const { return Live().ListenerCount(); }

private:
    Signal<Payload...>& Live() const { return Context::Get<Signal<Payload...>>(_slot); }

    std::size_t _slot = Context::NewSlot();
};

} // namespace Engine
