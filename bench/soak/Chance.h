// The soak's own dice. They are apart from the game's, so that a change to either leaves the other's throws alone.
#pragma once

#include "engine/core/Random.h"

#include <cmath>
#include <iterator>

namespace Soak {

class Chance final {
public:
    explicit Chance(std::uint64_t seed) : _source(~seed) {}

    // Both ends are possible.
    int Between(int min, int max) { return _source.Range(min, max + 1); }
    float Between(float min, float max) { return _source.Range(min, max); }
    // Every order of magnitude is as likely as the next.
    float Across(float min, float max) { return min * std::pow(max / min, _source.Value()); }
    bool OneIn(int count) { return _source.Range(0, count) == 0; }
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(_source.Range(0, static_cast<int>(count))); }

    template <class List>
    auto& AnyOf(List& list)
    {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(Below(std::size(list))));
    }

private:
    Engine::RandomSource _source;
};

} // namespace Soak
