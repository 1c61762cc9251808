/*
 * Keeps all clocks in one record in the Context, which is changed only by BeginFrame, PassRealTime
 * and the two setters. BeginFrame caps the step of the game clocks but adds the full time to the
 * real one, so they drift apart after a hitch.
 */
#include "engine/core/Time.h"

#include "engine/core/Context.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct Reading {
    float delta = 0;
    double now = 0;

    void Advance(float seconds)
    {
        delta = seconds;
        now += seconds;
    }
};

struct Clocks {
    Reading scaled;
    Reading unscaled;
    double real = 0;
    double startDate = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

Clocks& State()
{
    return Context::Get<Clocks>();
}

const Reading& Read(Clock clock)
{
    return clock == Clock::Scaled ? State().scaled : State().unscaled;
}

} // namespace

float DeltaTime(Clock clock)
{
    return Read(clock).delta;
}

float UnscaledDeltaTime()
{
    return DeltaTime(Clock::Unscaled);
}

double Now(Clock clock)
{
    return Read(clock).now;
}

double RealTime()
{
    return State().real;
}

double UnixTime()
{
    return State().startDate + State().real;
}

void SetUnixTime(double seconds)
{
    // Stored as an offset: set to 1000 at real time 40 it becomes 960, and UnixTime gives 1000
    // again.
    State().startDate = seconds - State().real;
}

float Scale()
{
    return State().scale;
}

void SetScale(float scale)
{
    // A negative scale would run the scaled clock backwards.
    State().scale = std::max(scale, 0.0F);
}

std::uint64_t Frame()
{
    return State().frame;
}

void BeginFrame(double realSeconds)
{
    Clocks& clocks = State();
    // A hitch of 0.5 at scale 2 moves unscaled by 0.1, scaled by 0.2 and real by 0.5.
    const float seconds = std::min(static_cast<float>(realSeconds), MAX_FRAME_TIME);
    clocks.unscaled.Advance(seconds);
    clocks.scaled.Advance(seconds * clocks.scale);
    clocks.real += realSeconds;
    ++clocks.frame;
}

void PassRealTime(double seconds)
{
    State().real += seconds;
}

} // namespace Engine::Time
