/*
 * Produces repeatable random numbers: Next advances a 64-bit counter and mixes it, and the other
 * draws are built on Next. The free functions share one source in the Context, which runs from
 * seed 0 until Seed replaces it. An added draw shifts all later results of its source.
 */
#include "engine/core/Random.h"

#include "engine/core/Context.h"

namespace Engine {

RandomSource::RandomSource(std::uint64_t seed) : _state(seed) {}

// A counter run through a 64-bit mixing function: neighbouring seeds give unrelated streams.
std::uint32_t RandomSource::Next()
{
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(bits >> 32U);
}

int RandomSource::Range(int min, int max)
{
    // An empty range draws nothing, so the stream stays where it was.
    if (max <= min) {
        return min;
    }
    // Widened first, since max - min can overflow an int. The shift keeps max out of reach: 1 to 7
    // with a draw of 2^31 gives 1 + 3 = 4.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32U));
}

float RandomSource::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float RandomSource::Value()
{
    // Dividing by the largest value, not by 2^24, makes 1 reachable.
    constexpr float LARGEST_24_BIT = 16777215.0F;
    return static_cast<float>(Next() >> 8U) / LARGEST_24_BIT;
}

Vector2 RandomSource::InsideUnitCircle()
{
    // Points of the square outside the circle are thrown away, which keeps the spread even. About
    // 79% pass, so the number of draws varies.
    while (true) {
        const Vector2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

Vector3 RandomSource::InsideUnitSphere()
{
    // About 52% of the cube's points pass here.
    while (true) {
        const Vector3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

namespace Random {

void Seed(std::uint64_t seed)
{
    Context::Get<RandomSource>() = RandomSource(seed);
}

int Range(int min, int max)
{
    return Context::Get<RandomSource>().Range(min, max);
}

float Range(float min, float max)
{
    return Context::Get<RandomSource>().Range(min, max);
}

float Value()
{
    return Context::Get<RandomSource>().Value();
}

Vector2 InsideUnitCircle()
{
    return Context::Get<RandomSource>().InsideUnitCircle();
}

Vector3 InsideUnitSphere()
{
    return Context::Get<RandomSource>().InsideUnitSphere();
}

} // namespace Random
} // namespace Engine
