/*
 * Passes control between the frame loop and the routines. Start runs a routine's first step at
 * once and lists its fiber only if more is to come; Resume then polls the listed fibers and drops
 * those that ended. Within a fiber, an awaited routine receives the caller's fiber and handle, so
 * control goes straight down into it and straight back up when it finishes.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Context.h"
#include "engine/routines/Fiber.h"

#include <vector>

namespace Engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept
{
    const Promise& promise = finished.promise();
    // The root has no caller, and a stopped fiber must not run its caller any further. Both cases
    // hand control back to Fiber::Resume, which then ends the fiber.
    return promise.caller && promise.fiber->state == Fiber::State::Running ? promise.caller : std::noop_coroutine();
}

Routine::Routine(Frame frame) : _frame(frame) {}

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine()
{
    if (_frame) {
        _frame.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const
{
    Fiber* fiber = caller.promise().fiber;
    if (fiber->state != Fiber::State::Running) {
        // The awaited routine never begins, and Fiber::Resume unwinds the stopped chain.
        return std::noop_coroutine();
    }
    _frame.promise().fiber = fiber;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const
{
    if (_frame && _frame.promise().error) {
        std::rethrow_exception(_frame.promise().error);
    }
}

RoutineHandle::RoutineHandle(const std::shared_ptr<Fiber>& fiber) : _fiber(fiber) {}

bool RoutineHandle::IsRunning() const
{
    return _fiber && _fiber->IsRunning();
}

bool RoutineHandle::HasCompleted() const
{
    return _fiber && _fiber->state == Fiber::State::Completed;
}

void RoutineHandle::Stop() const
{
    // The copy keeps the fiber alive while it unwinds, even if that destroys this handle.
    if (const std::shared_ptr<Fiber> fiber = _fiber) {
        fiber->Stop();
    }
}

namespace Routines {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<Fiber>> fibers;
};

} // namespace

RoutineHandle Start(Routine routine, Lifeline owner)
{
    if (routine.await_ready() || owner.HasEnded()) {
        return {};
    }
    const auto fiber = std::make_shared<Fiber>(std::move(routine), std::move(owner));
    fiber->Resume();
    if (fiber->state == Fiber::State::Running) {
        Context::Get<Scheduler>().fibers.push_back(fiber);
    }
    return RoutineHandle(fiber);
}

std::size_t RunningCount()
{
    return Context::Get<Scheduler>().fibers.size();
}

void Resume(Phase phase)
{
    // The count is fixed before the loop, so a routine started during this pass is first polled in
    // a later one.
    auto& fibers = Context::Get<Scheduler>().fibers;
    // NOLINTNEXTLINE(modernize-loop-convert): a routine may start others, which grows the list.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        fibers[i]->Poll(phase);
    }
    std::erase_if(fibers, [](const auto& fiber) { return fiber->state != Fiber::State::Running; });
}

void StopAll()
{
    // The list is emptied first, so unwinding a routine cannot alter the one being walked.
    for (const auto& fiber : std::exchange(Context::Get<Scheduler>().fibers, {})) {
        fiber->Stop();
    }
}

} // namespace Routines
} // namespace Engine
