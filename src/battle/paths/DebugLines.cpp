/*
 * Keeps timed line segments in one shared renderer and draws each as a thin flat quad. Callers add
 * paths or circles, LateUpdate drops those whose time is over, and Draw paints the rest.
 */
#include "battle/paths/DebugLines.h"

#include "engine/render/DrawList.h"

#include <array>

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float HALF_WIDTH = 0.02F;
constexpr std::size_t CIRCLE_SIDES = 12;
constexpr int ABOVE_THE_FIELD = 1000;

} // namespace

DebugLines& DebugLines::Shared()
{
    auto& shared = Context::Get<Handle<DebugLines>>();
    if (!shared) {
        shared = SceneObject::Create("DebugLines").Add<DebugLines>();
        shared->Object().SetRenderLayer(LayerNamed(LAYER));
        shared->sortingOrder = ABOVE_THE_FIELD;
    }
    return *shared;
}

void DebugLines::AddPath(std::span<const Vector3> points, Color color, float seconds)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        _lines.push_back({points[i - 1], points[i], color, Time::Now(Clock::Unscaled) + seconds});
    }
}

void DebugLines::AddCircle(Vector3 center, float radius, Color color)
{
    // One point more than there are sides: the last, at the full turn, falls on the first and
    // closes the ring.
    std::array<Vector3, CIRCLE_SIDES + 1> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / CIRCLE_SIDES;
        points[i] = center + Vector3(std::cos(angle), std::sin(angle), 0) * radius;
    }
    AddPath(points, color);
}

void DebugLines::LateUpdate()
{
    // The comparison is strict, so that a line added for zero seconds in this frame is still there
    // to be drawn.
    std::erase_if(_lines, [](const Line& line) { return line.shownUntil < Time::Now(Clock::Unscaled); });
}

void DebugLines::Draw(DrawList& list)
{
    for (const Line& line : _lines) {
        // The side is at right angles to the line within the xy plane: a line along x gets its
        // long edges 0.02 to either side in y.
        const Vector3 side = Normalized(Cross(line.to - line.from, {0, 0, 1})) * HALF_WIDTH;
        const std::array<Vertex, 4> quad{{{line.from - side}, {line.from + side}, {line.to + side}, {line.to - side}}};
        list.AddQuads(MakeBrush({}, line.color), quad);
    }
}

} // namespace Games::Scripts::Core::Battle
