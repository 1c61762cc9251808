// An upright rectangle, from its lower-left to its upper-right corner.
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct Rect {
    Vector2 min{0};
    Vector2 max{0};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5F; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    // A rectangle without width or height is empty, as is the default one.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Vector2 point) const
    {
        // All four edges count as inside.
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Rect Intersection(const Rect& other) const
    {
        // Rectangles that lie apart give min beyond max: x from 0 to 1 and from 3 to 4 gives 3 to
        // 1. Ask IsEmpty before using the size.
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
