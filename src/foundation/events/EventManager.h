// A bus of events that are told apart by number. A listener is a method that takes nothing, or the event's parameter as
// a `const std::any&`. An id serves one of the two kinds: once it has had a listener that takes nothing, the others are
// never called.
#pragma once

#include "engine/signal/Signal.h"
#include "foundation/Prelude.h"

#include <any>
#include <map>

namespace Games::Scripts {

enum class EventID : int {};

class EventManager final {
public:
    template <class Owner, class Method>
    static void AddListener(EventID id, Owner* owner, Method method)
    {
        TableFor<Owner, Method>()[id].AddListener(owner, method);
    }

    template <class Owner, class Method>
    static void RemoveListener(EventID id, Owner* owner, Method method)
    {
        auto& table = TableFor<Owner, Method>();
        if (const auto entry = table.find(id); entry != table.end()) {
            entry->second.RemoveListener(owner, method);
        }
    }

    static void Dispatch(EventID id, const std::any& param = {});

private:
    struct Tables {
        std::map<EventID, Signal<>> Events;
        std::map<EventID, Signal<const std::any&>> ParamEvents;
    };

    template <class Owner, class Method>
    static auto& TableFor()
    {
        if constexpr (std::is_invocable_v<Method, Owner*>) {
            return Context::Get<Tables>().Events;
        } else {
            return Context::Get<Tables>().ParamEvents;
        }
    }
};

} // namespace Games::Scripts
