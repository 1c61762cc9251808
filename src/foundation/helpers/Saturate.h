// Whole-number arithmetic that stops at the ends of an int, for figures that come from a save and may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Games::Scripts {

constexpr int Saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int left, int right)
{
    return Saturate(std::int64_t{left} + right);
}

constexpr int SaturatingSubtract(int left, int right)
{
    return Saturate(std::int64_t{left} - right);
}

constexpr int SaturatingMultiply(int left, int right)
{
    return Saturate(std::int64_t{left} * right);
}

} // namespace Games::Scripts
