/*
 * Holds the handles of started routines, forgetting finished ones whenever another is added.
 */
#include "engine/routines/CancellationSource.h"

#include <algorithm>

namespace Engine {

RoutineHandle CancellationSource::Add(RoutineHandle routine)
{
    std::erase_if(_routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    _routines.push_back(routine);
    return routine;
}

bool CancellationSource::HasRunning() const
{
    return std::ranges::any_of(_routines, &RoutineHandle::IsRunning);
}

void CancellationSource::Cancel()
{
    ++_generation;
    // The list is emptied before the first stop, so a routine added meanwhile cannot disturb the
    // loop.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
}

} // namespace Engine
