// The shared host of timed routines, for code that has no component of its own. It outlives scene changes.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts {

class Executors final : public MonoSingleton<Executors> {
public:
    // Only a routine that was started this way can be stopped by `StopIEnumerator`.
    static RoutineHandle RunCoroutineWithReturn(Routine routine);
    static void RunCoroutineWithoutReturn(Routine routine);
    static void StopIEnumerator(const RoutineHandle& routine);

    RoutineHandle _RunCoroutineWithReturn(Routine routine);
    void _RunCoroutineWithoutReturn(Routine routine);
    void _StopIEnumerator(const RoutineHandle& routine);
    void _StopAll();

private:
    void WhenCreated() override;

    std::vector<RoutineHandle> _savedCoroutines;
};

} // namespace Games::Scripts
