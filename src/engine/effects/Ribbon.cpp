#include "engine/effects/Ribbon.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace Engine {

void DrawRibbon(DrawList& list, const Brush& brush, std::span<const RibbonPoint> points)
{
    if (points.size() < 2) {
        return;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(points.size() * 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vector3 run = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // The width is laid across the line as it shows on the screen, where height counts as a shift upwards.
        const Vector2 shown = Normalized(Vector2(run.x, run.y - run.z * list.View().depthShear));
        const Vector3 side = Vector3(-shown.y, shown.x, 0) * (point.width / 2);
        vertices.push_back({point.position - side, {point.along, 0}, point.color});
        vertices.push_back({point.position + side, {point.along, 1}, point.color});
    }
    list.SetTransform({});
    list.AddStrip(brush, vertices);
}

} // namespace Engine
