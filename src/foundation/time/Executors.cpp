/*
 * Forwards static calls to one shared instance, which runs the routines on itself. Routines
 * started with a handle are also listed there, and that list decides which ones `_StopIEnumerator`
 * may stop.
 */
#include "foundation/time/Executors.h"

namespace Games::Scripts {

RoutineHandle Executors::RunCoroutineWithReturn(Routine routine)
{
    return Instance()._RunCoroutineWithReturn(std::move(routine));
}

void Executors::RunCoroutineWithoutReturn(Routine routine)
{
    Instance()._RunCoroutineWithoutReturn(std::move(routine));
}

void Executors::StopIEnumerator(const RoutineHandle& routine)
{
    Instance()._StopIEnumerator(routine);
}

RoutineHandle Executors::_RunCoroutineWithReturn(Routine routine)
{
    // The host never ends, so the handles of finished routines would pile up for good.
    std::erase_if(_savedCoroutines, [](const RoutineHandle& saved) { return !saved.IsRunning(); });

    RoutineHandle started = StartRoutine(std::move(routine));
    // A routine that ends inside `StartRoutine` is listed too; the next start drops it.
    _savedCoroutines.push_back(started);
    return started;
}

void Executors::_RunCoroutineWithoutReturn(Routine routine)
{
    StartRoutine(std::move(routine));
}

void Executors::_StopIEnumerator(const RoutineHandle& routine)
{
    // Once erased, a handle is no longer found, so stopping it a second time does nothing.
    if (std::erase(_savedCoroutines, routine) > 0) {
        routine.Stop();
    }
}

void Executors::_StopAll()
{
    StopAllRoutines();
}

void Executors::WhenCreated()
{
    Object().SurviveSceneChanges();
}

} // namespace Games::Scripts
