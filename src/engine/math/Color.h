// A colour with straight alpha, each channel from 0 to 1. The default one is all zeros.
#pragma once

#include <cstdint>

namespace Engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Maps 255 to 1 and 51 to 0.2. Nothing is clamped, so a number above 255 gives a channel above
    // 1.
    static constexpr Color FromBytes(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255)
    {
        return Color{static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                     static_cast<float>(alpha) / 255};
    }

    // Opaque, from 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) { return FromBytes(rgb >> 16U, (rgb >> 8U) & 0xFFU, rgb & 0xFFU); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators treat alpha like the other channels and do not clamp: WHITE + WHITE is 2
    // throughout.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too, so RED * 0.5 is half as red and half as opaque; WithAlpha changes the
    // opacity alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    // Equal within rounding.
    constexpr bool operator==(Color other) const
    {
        // The squared gaps must sum to less than 1e-10, a distance of 1e-5. One byte step is about
        // 0.004, so neighbouring byte colours still differ.
        const Color gap = (*this - other) * (*this - other);
        return gap.r + gap.g + gap.b + gap.a < 1e-10F;
    }
};

namespace Colors {

constexpr Color CLEAR{0, 0, 0, 0};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};

} // namespace Colors
} // namespace Engine
