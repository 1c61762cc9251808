#include "engine/navigation/Ground.h"

#include "engine/navigation/FieldMesh.h"

#include <recastnavigation/DetourCrowd.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr int MAX_WALKERS = 128;
constexpr float MAX_RADIUS = 0.5F;
constexpr float NEIGHBOR_RANGE_IN_RADII = 4;
// Walkers start, turn and stop at once, which makes their way the same at every frame rate.
constexpr float ACCELERATION = 1e6F;
// A destination that has moved no further than this drags the end of the path along, and needs no new search.
constexpr float MAX_DRAG_DISTANCE = 1;
constexpr float SAME_PLACE = 1e-3F;

using DetourPoint = std::array<float, 3>;

DetourPoint ToDetour(Vector2 point)
{
    return {point.x, 0, point.y};
}

Vector2 FromDetour(const float* point)
{
    return {point[0], point[2]};
}

struct Spot {
    dtPolyRef polygon = 0;
    DetourPoint point{};
};

// Detour walks over every tile's place within its search range, so the range is kept to the size of the field.
Spot NearestSpot(const dtCrowd& crowd, const Rect& bounds, Vector2 point)
{
    const DetourPoint inside =
        ToDetour({std::clamp(point.x, bounds.min.x, bounds.max.x), std::clamp(point.y, bounds.min.y, bounds.max.y)});
    const DetourPoint range{bounds.Width(), 1, bounds.Height()};
    Spot spot{0, inside};
    crowd.getNavMeshQuery()->findNearestPoly(inside.data(), range.data(), crowd.getFilter(0), &spot.polygon,
                                             spot.point.data());
    return spot;
}

// The crowd lends its query out as const, though a corridor asks for one that is not and changes nothing in it.
dtNavMeshQuery* QueryOf(const dtCrowd& crowd)
{
    return const_cast<dtNavMeshQuery*>(crowd.getNavMeshQuery());
}

} // namespace

Ground::Ground(const Rect& bounds, const Rect& hole)
    : _bounds(bounds),
      _middle(hole.Center()),
      _mesh(BuildFieldMesh(bounds, hole)),
      _crowd(std::make_unique<dtCrowd>()),
      _aims(MAX_WALKERS)
{
    if (!_crowd->init(MAX_WALKERS, MAX_RADIUS, _mesh.get())) {
        throw std::runtime_error("The crowd of the walkable field could not be made");
    }
}

Ground::~Ground() = default;

Vector2 Ground::NearestPoint(Vector2 point) const
{
    return FromDetour(NearestSpot(*_crowd, _bounds, point).point.data());
}

std::optional<int> Ground::AddWalker(Vector2 position)
{
    const dtCrowdAgentParams settings{.height = 1, .maxAcceleration = ACCELERATION};
    const int slot = _crowd->addAgent(ToDetour(position).data(), &settings);
    if (slot < 0) {
        return std::nullopt;
    }
    _aims[static_cast<std::size_t>(slot)].reset();
    return slot;
}

void Ground::RemoveWalker(int slot)
{
    _crowd->removeAgent(slot);
}

void Ground::Steer(int slot, const Stride& stride)
{
    Aim(slot, stride.destination);
    dtCrowdAgent& walker = *_crowd->getEditableAgent(slot);
    walker.params.maxSpeed = stride.speed;
    walker.params.radius = std::clamp(stride.radius, SAME_PLACE, MAX_RADIUS);
    walker.params.collisionQueryRange = walker.params.radius * NEIGHBOR_RANGE_IN_RADII;
    // The crowd brings this back on to the mesh along with its own move.
    walker.npos[0] += stride.sidestep.x;
    walker.npos[2] += stride.sidestep.y;
}

void Ground::Advance(float seconds)
{
    _crowd->update(seconds, nullptr);
}

Vector2 Ground::Position(int slot) const
{
    return FromDetour(_crowd->getAgent(slot)->npos);
}

bool Ground::HasPath(int slot) const
{
    return _crowd->getAgent(slot)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

std::vector<Vector2> Ground::Corners(int slot, int maxCount) const
{
    const dtPathCorridor& path = _crowd->getAgent(slot)->corridor;
    // The first point of a straight path is where the walker stands.
    const int room = maxCount + 1;
    std::vector<DetourPoint> points(static_cast<std::size_t>(room));
    int count = 0;
    _crowd->getNavMeshQuery()->findStraightPath(path.getPos(), path.getTarget(), path.getPath(), path.getPathCount(),
                                                points.front().data(), nullptr, nullptr, &count, room);
    std::vector<Vector2> corners;
    for (int i = 1; i < count; ++i) {
        corners.push_back(FromDetour(points[static_cast<std::size_t>(i)].data()));
    }
    return corners;
}

void Ground::Aim(int slot, Vector2 destination)
{
    const std::optional<Vector2> last = std::exchange(_aims[static_cast<std::size_t>(slot)], destination);
    if (last == destination) {
        return;
    }
    if (last && HasPath(slot) && Distance(*last, destination) <= MAX_DRAG_DISTANCE) {
        dtCrowdAgent& walker = *_crowd->getEditableAgent(slot);
        walker.corridor.moveTargetPosition(ToDetour(destination).data(), QueryOf(*_crowd), _crowd->getFilter(0));
        if (Distance(FromDetour(walker.corridor.getTarget()), destination) <= SAME_PLACE) {
            walker.targetRef = walker.corridor.getLastPoly();
            std::ranges::copy(ToDetour(destination), walker.targetPos);
            return;
        }
    }
    const Spot spot = NearestSpot(*_crowd, _bounds, destination);
    _crowd->requestMoveTarget(slot, spot.polygon, spot.point.data());
}

} // namespace Engine
