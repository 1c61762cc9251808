/*
 * Maps points, and the boxes around rectangles, from one plane to another by two axes and an
 * origin, and back again where the axes span an area.
 */
#include "engine/canvas/PlaneMap.h"

namespace Engine {
namespace {

constexpr float SMALLEST_AREA = 1e-6F;

float Wedge(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

PlaneMap PlaneMap::Flatten(const Affine& placement)
{
    return {XY(placement.xAxis), XY(placement.yAxis), XY(placement.origin)};
}

std::optional<Vector2> PlaneMap::Undo(Vector2 point) const
{
    const float area = Wedge(xAxis, yAxis);
    if (std::abs(area) < SMALLEST_AREA) {
        return std::nullopt;
    }
    return Vector2(Wedge(point - origin, yAxis), Wedge(xAxis, point - origin)) / area;
}

Rect PlaneMap::BoundsOf(const Rect& rect) const
{
    const Vector2 across = xAxis * rect.Width();
    const Vector2 up = yAxis * rect.Height();
    // Each edge adds its reach whatever its direction: a 2 by 2 square turned by 45 degrees gets a
    // half size of about 1.41.
    const Vector2 half = Vector2(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)) / 2.0F;
    const Vector2 center = Apply(rect.Center());
    return {center - half, center + half};
}

} // namespace Engine
