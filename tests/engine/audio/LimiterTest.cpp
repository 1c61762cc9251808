/*
 * Checks the audio limiter with sine tones: a loud one must come out as the same tone at the
 * ceiling, and a quiet one must pass unchanged. The limiter works in place on a block of samples
 * and keeps its state from one block to the next, so the order of the calls matters.
 */
#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

std::vector<float> Tone(float amplitude, std::size_t length)
{
    std::vector<float> samples(length);
    for (std::size_t i = 0; i < length; ++i) {
        samples[i] = amplitude * std::sin(static_cast<float>(i) * 0.05F);
    }
    return samples;
}

std::vector<float> Through(Limiter& limiter, std::vector<float> samples)
{
    limiter.Process(samples);
    return samples;
}

TEST(LimiterTest, ALoudToneIsTurnedDownWithItsShapeKeptAndAQuietOneThenPassesUntouched)
{
    constexpr std::size_t LENGTH = 30'000;
    // The tone peaks near sample 31.4, a quarter of its period. Until then the limiter has not met
    // the full loudness, so only the bound of 1 is checked.
    constexpr std::size_t FIRST_CREST = 32;
    Limiter limiter;

    const std::vector<float> limited = Through(limiter, Tone(3, LENGTH));
    const std::vector<float> atCeiling = Tone(Limiter::CEILING, LENGTH);
    for (std::size_t i = 0; i < LENGTH; ++i) {
        ASSERT_LT(std::abs(limited[i]), 1);
        if (i >= FIRST_CREST) {
            ASSERT_NEAR(limited[i], atCeiling[i], 0.01F) << i;
        }
    }

    const float quiet = 0.9F * Limiter::CEILING;
    // This pass gives the limiter time to recover from the loud tone. The next one must then match
    // to the last bit, which asks for a gain of exactly 1.
    Through(limiter, Tone(quiet, LENGTH));
    EXPECT_EQ(Through(limiter, Tone(quiet, LENGTH)), Tone(quiet, LENGTH));
}

} // namespace
} // namespace Engine
