/*
 * Reads an enemy's way from its navigation agent and picks points on it. GetEnemyPath builds the
 * list of points that the trap spacing, the drawing and the point ahead start from; where it gives
 * fewer than two, the point ahead falls back on the bare destination. Nothing is kept between
 * calls, so an answer holds for the enemy's position at that moment.
 */
#include "battle/paths/EnemyPathHelper.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/paths/DebugLines.h"
#include "engine/navigation/NavigationAgent.h"

namespace Games::Scripts::Core::Battle::EnemyPathHelper {
namespace {

// Without a path, a point ahead keeps this far from the destination.
constexpr float DESTINATION_MARGIN = 1.5F;
constexpr float PATH_SHOW_TIME = 0.1F;

float LengthOf(std::span<const Vector3> points)
{
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += Distance(points[i - 1], points[i]);
    }
    return length;
}

} // namespace

std::vector<Vector3> GetEnemyPath(const BaseCharacter* enemy)
{
    if (enemy == nullptr || !enemy->agent || !enemy->agent->IsActiveAndEnabled()) {
        return {};
    }
    // An agent without a path still yields its destination, which makes a straight way of two
    // points once the position is put in front.
    std::vector<Vector3> path{enemy->agent->HasPath() ? enemy->agent->PathCorners()
                                                      : std::vector{enemy->agent->Destination()}};
    path.insert(path.begin(), enemy->Object().Position());
    return path;
}

std::optional<Vector3> GetAgentDestination(const BaseCharacter* enemy)
{
    if (enemy == nullptr || !enemy->agent) {
        return std::nullopt;
    }
    return enemy->agent->Destination();
}

Vector3 GetPointAtDistance(std::span<const Vector3> points, float distance)
{
    // Each segment that is too short uses up its length: with points at 0, 4 and 10 on a line, a
    // distance of 6 leaves 2 after the first segment and ends a third of the way along the second.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = Distance(points[i - 1], points[i]);
        if (distance <= length) {
            return Lerp(points[i - 1], points[i], length > 0 ? Clamp01(distance / length) : 0);
        }
        distance -= length;
    }
    return points.empty() ? Vector3(0) : points.back();
}

Vector3 GetPointAheadOnPath(const BaseCharacter& enemy, float distance)
{
    if (const std::vector<Vector3> path = GetEnemyPath(&enemy); path.size() >= 2) {
        Log::Error("Path points is more than 2");
        return GetPointAtDistance(path, distance);
    }
    const Vector3 position = enemy.Object().Position();
    const std::optional<Vector3> destination = GetAgentDestination(&enemy);
    if (!destination) {
        Log::Error("Destination is null");
        return position;
    }
    // With the destination 4 away, a distance of 3 is cut to 2.5; with it 1 away the room is
    // negative, and the enemy's own position results.
    const float room = Distance(position, *destination) - DESTINATION_MARGIN;
    return MoveTowards(position, *destination, std::max(std::min(distance, room), 0.0F));
}

std::vector<Vector3> GetTrapPositionsAlongPath(const BaseCharacter* enemy, int numberOfTraps, float minSpacing)
{
    const std::vector<Vector3> path = GetEnemyPath(enemy);
    std::vector<Vector3> positions;
    if (path.size() >= 2 && numberOfTraps > 0) {
        // One gap more than traps keeps the last trap short of the end: 12 units and five traps
        // give 2. On 6 units a minimum of 2 replaces the 1, so the traps lie at 2, 4, 6, 6 and 6.
        const float spacing = std::max(LengthOf(path) / static_cast<float>(numberOfTraps + 1), minSpacing);
        for (int i = 1; i <= numberOfTraps; ++i) {
            positions.push_back(GetPointAtDistance(path, spacing * static_cast<float>(i)));
        }
    }
    return positions;
}

void DrawPath(const BaseCharacter* enemy, Color color)
{
    DebugLines::Shared().AddPath(GetEnemyPath(enemy), color, PATH_SHOW_TIME);
}

} // namespace Games::Scripts::Core::Battle::EnemyPathHelper
