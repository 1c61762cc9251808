// The small values that layout is written in. On the canvas x points right and y up.
#pragma once

#include "engine/math/Rect.h"

namespace Engine {

// Points of a rectangle as fractions of its size: for anchors, pivots and alignments.
namespace Anchor {

constexpr Vector2 TOP_LEFT{0, 1};
constexpr Vector2 TOP{0.5F, 1};
constexpr Vector2 TOP_RIGHT{1, 1};
constexpr Vector2 LEFT{0, 0.5F};
constexpr Vector2 CENTER{0.5F, 0.5F};
constexpr Vector2 RIGHT{1, 0.5F};
constexpr Vector2 BOTTOM_LEFT{0, 0};
constexpr Vector2 BOTTOM{0.5F, 0};
constexpr Vector2 BOTTOM_RIGHT{1, 0};

} // namespace Anchor

// Distances inward from the four edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }
};

} // namespace Engine
