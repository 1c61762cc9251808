/*
 * Clips a polygon to a rectangle, going by whichever Vector2 of its corners the caller picks, and
 * measures its texture scale and its area. Each cut blends position, uv and colour alike, so the
 * picture does not shift when a part is removed.
 */
#include "engine/render/drawing/Polygon.h"

namespace Engine {
namespace {

// In square pixels.
constexpr double NO_AREA = 1e-4;
constexpr double ROUNDING_AREA = 4;

double Determinant(Vector2 a, Vector2 b)
{
    // In double, because the difference of two large, nearly equal products would lose its digits
    // in float.
    return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
}

} // namespace

void Polygon::Add(const Corner& corner)
{
    if (_count < MAX_CORNERS) {
        _corners[_count++] = corner;
    }
}

void Polygon::Clip(Vector2 Corner::* coordinate, const Rect& rect)
{
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return rect.Contains(corner.*coordinate); })) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        Cut(coordinate, axis, rect.min[axis], 1);
        // With -1 the depth becomes the limit minus the coordinate, so the inside is positive at
        // both limits.
        Cut(coordinate, axis, rect.max[axis], -1);
    }
}

void Polygon::Cut(Vector2 Corner::* coordinate, int axis, float limit, float inwards)
{
    const auto depthOf = [&](const Corner& corner) { return ((corner.*coordinate)[axis] - limit) * inwards; };
    // Cut refills the corners in place, so it reads them from a copy.
    const Polygon whole = *this;
    Clear();
    for (std::size_t i = 0; i < whole._count; ++i) {
        const Corner& from = whole._corners[i];
        const Corner& to = whole._corners[i + 1 < whole._count ? i + 1 : 0];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        if (fromDepth >= 0) {
            Add(from);
        }
        // Negative only when the two corners lie strictly on opposite sides. A corner right on the
        // limit has depth 0: it is kept above and adds no second one here.
        if (fromDepth * toDepth < 0) {
            // From depth 3 to depth -1 this gives 3 / 4, the share of the way at which the depth
            // is 0. The cut coordinate is then set to the limit itself, so that rounding cannot
            // leave it beside.
            const float t = fromDepth / (fromDepth - toDepth);
            Corner cut{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
            (cut.*coordinate)[axis] = limit;
            Add(cut);
        }
    }
}

Vector2 Polygon::TexelsPerPixel(Vector2 texelsPerUv) const
{
    // Uses just the first three corners, so there must be at least three, and the uv must change
    // evenly over the polygon.
    const Vector2 side = _corners[1].position - _corners[0].position;
    const Vector2 otherSide = _corners[2].position - _corners[0].position;
    const double area = Determinant(side, otherSide);
    // Negated so that an area that is not a number also ends here, before the division.
    if (!(std::abs(area) > NO_AREA)) {
        return {0, 0};
    }
    const Vector2 step = (_corners[1].uv - _corners[0].uv) * texelsPerUv / static_cast<float>(area);
    const Vector2 otherStep = (_corners[2].uv - _corners[0].uv) * texelsPerUv / static_cast<float>(area);
    // This vector is the gradient of u turned by a quarter, which leaves its length the same. With
    // 200 texels across 100 pixels it is 2. The smaller of the two scales is returned first.
    const float alongU = Length(otherSide * step.x - side * otherStep.x);
    const float alongV = Length(otherSide * step.y - side * otherStep.y);
    return {std::min(alongU, alongV), std::max(alongU, alongV)};
}

bool Polygon::Fills(const Rect& rect) const
{
    double doubleArea = 0;
    for (std::size_t i = 0; i < _count; ++i) {
        // Each term is twice the signed area of a triangle with the origin; the parts outside the
        // polygon cancel out, and the sign tells just the winding.
        doubleArea += Determinant(_corners[i].position, _corners[(i + 1) % _count].position);
    }
    // Compares areas alone, so the polygon must have been clipped to the rectangle before. One of
    // 100 by 50 pixels counts as filled from 4996 square pixels.
    return std::abs(doubleArea) / 2 >= static_cast<double>(rect.Width()) * rect.Height() - ROUNDING_AREA;
}

} // namespace Engine
