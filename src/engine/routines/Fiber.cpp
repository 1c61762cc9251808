#include "engine/routines/Fiber.h"

#include "engine/core/Log.h"

namespace Engine {

Fiber::Fiber(Routine routine, Lifeline routineOwner)
    : root(std::move(routine)), owner(std::move(routineOwner)), waiting(root._frame)
{
    root._frame.promise().fiber = this;
}

void Fiber::Poll(Routines::Phase phase)
{
    if (!IsRunning()) {
        Stop();
        return;
    }
    if (waitPhase != phase || (phase == Routines::Phase::Update && waitFrame == Time::Frame())) {
        return;
    }
    // A condition is the game's code too: it may throw, or stop the very routine that holds it.
    Wait::Verdict verdict = Wait::Verdict::Cancel;
    isExecuting = true;
    Guarded([&] { verdict = wait->Check(); });
    isExecuting = false;
    if (verdict == Wait::Verdict::Cancel || state == State::Stopped) {
        Stop();
    } else if (verdict == Wait::Verdict::Resume) {
        Resume();
    }
}

void Fiber::Resume()
{
    isExecuting = true;
    waiting.resume();
    isExecuting = false;

    if (root._frame.done()) {
        Guarded([this] {
            root.await_resume();
            state = state == State::Running ? State::Completed : state;
        });
        Stop();
    } else if (state == State::Stopped) {
        Stop();
    }
}

void Fiber::Stop()
{
    if (state == State::Running) {
        state = State::Stopped;
    }
    if (!isExecuting) {
        // Moved out first, since unwinding it may come back here.
        const Routine ending = std::move(root);
    }
}

} // namespace Engine
