// A routine: a coroutine that the frame loop steps. Calling one only makes it; it runs once it is started (see
// `Component::StartRoutine`) or awaited by another routine. Stopping a routine unwinds it where it waits.
//
// A routine outlives the call that made it, so it takes its parameters by value and is never a capturing lambda.
#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct Fiber;

class [[nodiscard]] Routine final {
public:
    struct Promise;
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    struct ReturnToCaller : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct Promise {
        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it as part of the caller, at once; what it throws reaches the caller.
    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct Fiber;
    explicit Routine(Frame frame);

    Frame _frame;
};

// Refers to a started routine without keeping it alive. A default one refers to none.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Fiber>& fiber);

    bool IsRunning() const;

    // Whether it ran to its end, rather than being stopped or throwing.
    bool HasCompleted() const;

    // A routine that stops itself runs on until it next waits or returns.
    void Stop() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<Fiber> _fiber;
};

namespace Routines {

// Runs the routine up to its first wait and then a step a frame, until it ends, is stopped or loses its owner.
RoutineHandle Start(Routine routine, Lifeline owner = {});

std::size_t RunningCount();

// For the application.
enum class Phase { Update, EndOfFrame };
void Resume(Phase phase);
void StopAll();

} // namespace Routines
} // namespace Engine
