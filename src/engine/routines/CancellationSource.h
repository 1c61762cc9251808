// A set of started routines that are stopped together: on request, and when the source itself ends.
#pragma once

#include "engine/routines/Routine.h"

#include <vector>

namespace Engine {

class CancellationSource final {
public:
    CancellationSource() = default;
    ~CancellationSource() { Cancel(); }
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    RoutineHandle Add(RoutineHandle routine);
    bool HasRunning() const;

    // Stops what has been added so far. The source can be used again.
    void Cancel();

    // Changes with every `Cancel`, so that a caller can tell whether one happened in between.
    unsigned Generation() const { return _generation; }

private:
    std::vector<RoutineHandle> _routines;
    unsigned _generation = 0;
};

} // namespace Engine
