// One started routine, with the chain of routines that it is awaiting. The scheduler and the handles share it.
#pragma once

#include "engine/routines/Waits.h"

#include <cstdint>

namespace Engine {

struct Fiber final {
    enum class State { Running, Completed, Stopped };

    Fiber(Routine routine, Lifeline routineOwner);

    bool IsRunning() const { return state == State::Running && !owner.HasEnded(); }

    // Continues the routine if its wait is over.
    void Poll(Routines::Phase phase);
    void Resume();
    void Stop();

    Routine root;
    Lifeline owner;
    State state = State::Running;
    bool isExecuting = false;

    // The innermost routine, what it waits for, and the frame in which it began to.
    std::coroutine_handle<> waiting;
    Wait* wait = nullptr;
    std::uint64_t waitFrame = 0;
    // The wait's, kept here so that the phase that does not resume it passes it by without a look at the wait itself.
    Routines::Phase waitPhase = Routines::Phase::Update;
};

} // namespace Engine
