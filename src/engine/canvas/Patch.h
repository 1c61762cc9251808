// A convex piece of a sprite, laid on an object's plane, from which parts can be cut away along straight lines.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace Engine {

class Patch final {
public:
    // The part `uv` of the sprite, stretched over `rect`.
    explicit Patch(const Rect& rect, const Rect& uv = {Vector2(0), Vector2(1)});
    // The up to nine patches of a sprite with a border, each of whose pixels takes `borderScale` units.
    static std::vector<Patch> Slice(Sprite sprite, const Rect& rect, float borderScale);

    // What lies on the side of the line through `point` to which `normal` points.
    Patch Keep(Vector2 point, Vector2 normal) const;

    // Where in the sprite a point of the patch lies; nowhere for a point outside it.
    std::optional<Vector2> UvAt(Vector2 point) const;

    // `alphaAt` shades it from corner to corner.
    template <class Shade>
    void Draw(DrawList& list, const Brush& brush, Shade alphaAt) const
    {
        std::vector<Vertex> fan;
        for (std::size_t i = 2; i < _corners.size(); ++i) {
            for (const Vector2& corner : {_corners[0], _corners[i - 1], _corners[i]}) {
                fan.push_back({{corner, 0}, Map(corner), Colors::WHITE.WithAlpha(alphaAt(corner))});
            }
        }
        list.AddTriangles(brush, fan);
    }

private:
    Vector2 Map(Vector2 point) const { return _uv.min + (point - _rect.min) / _rect.Size() * _uv.Size(); }

    Rect _rect;
    Rect _uv;
    // Anticlockwise.
    std::vector<Vector2> _corners;
};

} // namespace Engine
