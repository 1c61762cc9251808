// A triangle or a quad on its way to the target, which clipping may give more corners.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <span>

namespace Engine {

class Polygon final {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    // Each of eight cuts adds at most one corner to a convex quad; the rest is room for one that is twisted.
    static constexpr std::size_t MAX_CORNERS = 16;

    void Clear() { _count = 0; }
    void Add(const Corner& corner);
    std::span<const Corner> Corners() const { return {_corners.data(), _count}; }

    // Keeps the part whose position, or whose uv, lies within the rectangle.
    void Clip(Vector2 Corner::* coordinate, const Rect& rect);

    // How much its uv, scaled by `texelsPerUv`, changes from one pixel to the next across it: the least and the most.
    // Zeros when it has no area.
    Vector2 TexelsPerPixel(Vector2 texelsPerUv) const;
    // Whether it is the whole of that rectangle, to which it has been clipped.
    bool Fills(const Rect& rect) const;

private:
    void Cut(Vector2 Corner::* coordinate, int axis, float limit, float inwards);

    std::array<Corner, MAX_CORNERS> _corners;
    std::size_t _count = 0;
};

} // namespace Engine
