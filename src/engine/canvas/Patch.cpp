/*
 * Keeps a piece of a sprite as a convex polygon, along with the full rectangle and the part of the
 * sprite that covers it. Cutting changes only the corners, so the picture stays in place however
 * much is cut away.
 */
#include "engine/canvas/Patch.h"

#include "engine/render/sprites/Slices.h"

namespace Engine {

Patch::Patch(const Rect& rect, const Rect& uv) : _rect(rect), _uv(uv)
{
    // An empty rectangle gets no corners, so nothing is drawn or hit and `Map` is not asked to
    // divide by its size.
    if (!rect.IsEmpty()) {
        _corners = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    }
}

std::vector<Patch> Patch::Slice(Sprite sprite, const Rect& rect, float borderScale)
{
    if (!sprite.IsSliced() || borderScale <= 0) {
        return {Patch(rect)};
    }
    const Slices slices(sprite, rect, borderScale);
    std::vector<Patch> patches;
    patches.reserve(Slices::COUNT);
    for (std::size_t slice = 0; slice < Slices::COUNT; ++slice) {
        patches.emplace_back(slices.Place(slice), slices.Uv(slice));
    }
    return patches;
}

Patch Patch::Keep(Vector2 point, Vector2 normal) const
{
    Patch kept = *this;
    kept._corners.clear();
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        const Vector2 from = _corners[i];
        const Vector2 to = _corners[(i + 1) % _corners.size()];
        const float fromSide = Dot(from - point, normal);
        const float toSide = Dot(to - point, normal);
        if (fromSide >= 0) {
            kept._corners.push_back(from);
        }
        if ((fromSide >= 0) != (toSide >= 0)) {
            // The distances to the line give the crossing: from 3 inside to 1 outside, it lies 3 /
            // (3 + 1) = 0.75 of the way.
            kept._corners.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
        }
    }
    return kept;
}

std::optional<Vector2> Patch::UvAt(Vector2 point) const
{
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        const Vector2 side = _corners[(i + 1) % _corners.size()] - _corners[i];
        // Turned a quarter anticlockwise, a side points inwards, given the order of the corners. A
        // point on the edge still counts as inside.
        if (Dot(point - _corners[i], Vector2(-side.y, side.x)) < 0) {
            return std::nullopt;
        }
    }
    return _corners.size() >= 3 ? std::optional(Map(point)) : std::nullopt;
}

} // namespace Engine
