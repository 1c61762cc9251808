// How one plane lies in another. Cameras are orthographic, so this is also all there is to how a rectangle lies on the
// screen, however it is turned.
#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Rect.h"

#include <optional>

namespace Engine {

struct PlaneMap {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin{0};

    // A placement's own plane, seen along z.
    static PlaneMap Flatten(const Affine& placement);

    // From a function that keeps straight lines straight.
    template <class Function>
    static PlaneMap From(Function map)
    {
        // Probing far out keeps the rounding error of the axes small.
        constexpr float REACH = 256;
        const Vector2 zero = map(Vector2(0));
        return {(map(Vector2(REACH, 0)) - zero) / REACH, (map(Vector2(0, REACH)) - zero) / REACH, zero};
    }

    Vector2 Apply(Vector2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    // There is no answer when the plane is seen edge-on or scaled to nothing.
    std::optional<Vector2> Undo(Vector2 point) const;
    Rect BoundsOf(const Rect& rect) const;
};

} // namespace Engine
