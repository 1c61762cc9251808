// The clocks. They move only when the application steps a frame, so the same steps always give the same game.
#pragma once

#include <cstdint>

namespace Engine {

enum class Clock {
    Scaled, // follows the time scale, and stands still while it is 0
    Unscaled,
};

namespace Time {

// A hitch must not carry the game further than this in one step.
constexpr float MAX_FRAME_TIME = 0.1F;

// Sums of frame times miss round durations by a rounding error, which must not cost a whole frame.
constexpr float TOLERANCE = 1e-5F;

// The length of this frame. It is fixed when the frame begins: a new time scale counts from the next one.
float DeltaTime(Clock clock = Clock::Scaled);
float UnscaledDeltaTime();

// Seconds on a clock since the application started.
double Now(Clock clock = Clock::Scaled);

// Seconds since the application started, hitches and time spent in the background included.
double RealTime();

// Seconds since 1970-01-01 UTC: the date at start-up plus the real time.
double UnixTime();
void SetUnixTime(double seconds);

float Scale();
void SetScale(float scale);

std::uint64_t Frame();

// For the application: begins a frame, or lets real time pass without one.
void BeginFrame(double realSeconds);
void PassRealTime(double seconds);

} // namespace Time
} // namespace Engine
