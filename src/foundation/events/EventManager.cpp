/*
 * Looks first among the listeners without a parameter, and drops an event whose id is in neither
 * table.
 */
#include "foundation/events/EventManager.h"

namespace Games::Scripts {

void EventManager::Dispatch(EventID id, const std::any& param)
{
    const Tables& tables = Context::Get<Tables>();
    if (tables.Events.contains(id)) {
        tables.Events.at(id).Dispatch();
    } else if (tables.ParamEvents.contains(id)) {
        tables.ParamEvents.at(id).Dispatch(param);
    }
}

} // namespace Games::Scripts
