// What a routine can `co_await`, besides another routine. A wait is checked once a frame, from the frame after it
// began.
#pragma once

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <vector>

namespace Engine {

class Wait {
public:
    enum class Verdict { KeepWaiting, Resume, Cancel };

    virtual ~Wait() = default;
    virtual Verdict Check() { return Verdict::Resume; }
    virtual Routines::Phase ResumePhase() const { return Routines::Phase::Update; }

    virtual bool await_ready() { return false; }
    void await_suspend(Routine::Frame routine);
    static void await_resume() {}
};

class NextFrame final : public Wait {};

// Until this frame has been drawn.
class EndOfFrame final : public Wait {
public:
    Routines::Phase ResumePhase() const override { return Routines::Phase::EndOfFrame; }
};

// Lasts at least one frame, however short.
class Seconds final : public Wait {
public:
    explicit Seconds(float duration, Clock clock = Clock::Scaled);
    Verdict Check() override;

private:
    double _remaining;
    Clock _clock;
};

inline Seconds UnscaledSeconds(float duration)
{
    return Seconds(duration, Clock::Unscaled);
}

// Does not wait at all when the condition already holds.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition);
    bool await_ready() override { return _condition(); }
    Verdict Check() override;

private:
    std::function<bool()> _condition;
};

// Until a routine that was started elsewhere has ended. If it was stopped, the waiting routine stops with it.
class Completion final : public Wait {
public:
    explicit Completion(RoutineHandle routine);
    bool await_ready() override { return _routine.HasCompleted(); }
    Verdict Check() override;

private:
    RoutineHandle _routine;
};

// Runs the routines side by side until all have ended. Stopping the waiting routine stops them too.
Routine WhenAll(std::vector<Routine> routines);

} // namespace Engine
