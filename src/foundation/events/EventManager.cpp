#include "foundation/events/EventManager.h"

namespace Games::Scripts {

void EventManager::Dispatch(EventID id, const std::any& param)
{
    const Tables& tables = Context::Get<Tables>();
    if (tables.events.contains(id)) {
        tables.events.at(id).Dispatch();
    } else if (tables.paramEvents.contains(id)) {
        tables.paramEvents.at(id).Dispatch(param);
    }
}

} // namespace Games::Scripts
