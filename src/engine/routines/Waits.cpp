/*
 * Decides when a suspended routine goes on. Awaiting a wait records it in the fiber, and
 * Fiber::Poll later calls its Check and acts on the verdict. WhenAll builds on this by starting
 * its children as fibers of their own and waiting until none is running.
 */
#include "engine/routines/Waits.h"

#include "engine/routines/CancellationSource.h"
#include "engine/routines/Fiber.h"

namespace Engine {

void Wait::await_suspend(Routine::Frame routine)
{
    Fiber& fiber = *routine.promise().fiber;
    // Replaces the handle of any outer routine, so the fiber resumes the innermost one directly.
    fiber.waiting = routine;
    fiber.wait = this;
    fiber.waitFrame = Time::Frame();
    fiber.waitPhase = ResumePhase();
}

Seconds::Seconds(float duration, Clock clock) : _remaining(duration), _clock(clock) {}

Wait::Verdict Seconds::Check()
{
    // With steps of 0.25, a wait of 1 second goes 0.75, 0.5, 0.25, 0 and resumes on the fourth
    // check, given a tolerance below 0.25.
    _remaining -= Time::DeltaTime(_clock);
    return _remaining > Time::TOLERANCE ? Verdict::KeepWaiting : Verdict::Resume;
}

Until::Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

Wait::Verdict Until::Check()
{
    return _condition() ? Verdict::Resume : Verdict::KeepWaiting;
}

Completion::Completion(RoutineHandle routine) : _routine(std::move(routine)) {}

Wait::Verdict Completion::Check()
{
    if (_routine.IsRunning()) {
        return Verdict::KeepWaiting;
    }
    // A default handle, or a routine that threw or lost its owner, has not completed either and so
    // cancels the waiting one.
    return _routine.HasCompleted() ? Verdict::Resume : Verdict::Cancel;
}

Routine WhenAll(std::vector<Routine> routines)
{
    // The children run on the waiting routine's behalf, so they must not outlive its owner by even a step.
    struct OwnerOfCaller : std::suspend_always {
        Lifeline owner;

        bool await_suspend(Routine::Frame caller)
        {
            owner = caller.promise().fiber->owner;
            // Returning false carries on without a pause: the suspension is only a way to reach
            // the promise.
            return false;
        }

        Lifeline await_resume() const { return owner; }
    };

    const Lifeline owner = co_await OwnerOfCaller{};
    CancellationSource children;
    for (Routine& routine : routines) {
        children.Add(Routines::Start(std::move(routine), owner));
    }
    co_await Until([&children] { return !children.HasRunning(); });
}

} // namespace Engine
