// Chance. The generator is our own, so that a seed gives the same game on every platform.
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine {

class RandomSource final {
public:
    explicit RandomSource(std::uint64_t seed = 0);

    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    // Both ends are possible.
    float Range(float min, float max);
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

// The source that the game's rules share. Mere decoration draws from a source of its own.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();

} // namespace Random
} // namespace Engine
