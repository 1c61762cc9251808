/*
 * Lays traps on the paths that EnemyPathHelper works out. Each frame Update turns a press into one
 * trap and, if showPathGizmos is set, draws the paths with the spots where spaced traps would lie.
 * The public methods place traps on request. Every way of placing ends in PlaceTrap, which does
 * nothing without a template.
 */
#include "battle/paths/TrapPlacer.h"

#include "battle/characters/EnemyUnit.h"
#include "battle/paths/DebugLines.h"
#include "battle/paths/EnemyPathHelper.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float TRAP_MARK_RADIUS = 0.3F;

std::vector<EnemyUnit*> LivingEnemies()
{
    std::vector<EnemyUnit*> enemies = Scenes::FindComponents<EnemyUnit>();
    std::erase_if(enemies, [](const EnemyUnit* enemy) { return enemy->IsDie(); });
    return enemies;
}

float AngleBetween(Vector3 a, Vector3 b)
{
    // Neither vector needs unit length: (2, 0, 0) and (0, 3, 0) give a cross product of length 6
    // and a dot product of 0, thus 90 degrees.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

} // namespace

void TrapPlacer::Update()
{
    if (Input::WasPointerPressed()) {
        PlaceTrapAtPointer();
    }
    if (showPathGizmos) {
        DrawPaths();
    }
}

void TrapPlacer::PlaceTrapAtPointer() const
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const auto hit = Physics::CastRay(camera->ScreenToWorld({Input::PointerPosition(), 0}), camera->ViewDirection());
    const std::vector<EnemyUnit*> enemies = LivingEnemies();
    // The smallest element of an empty range is undefined, so an empty list must leave before the
    // search below.
    if (!hit || enemies.empty()) {
        return;
    }
    const auto distanceToHit = [&hit](Vector3 point) { return Distance(point, hit->point); };
    const std::vector<Vector3> path = EnemyPathHelper::GetEnemyPath(std::ranges::min(
        enemies, {}, [&](const EnemyUnit* enemy) { return distanceToHit(enemy->Object().Position()); }));
    if (!path.empty()) {
        // The trap goes to the path point nearest the hit, not to the hit itself: with points at
        // 0, 4 and 9 and a hit at 6 it lies at 4. The enemy's own position is one of the points.
        PlaceTrap(std::ranges::min(path, {}, distanceToHit));
    }
}

void TrapPlacer::PlaceTrapAheadOfEnemy(const EnemyUnit* enemy) const
{
    if (enemy != nullptr && trapPrefab) {
        PlaceTrap(EnemyPathHelper::GetPointAheadOnPath(*enemy, trapAheadDistance));
    }
}

void TrapPlacer::PlaceTrapsAlongEnemyPath(const EnemyUnit* enemy) const
{
    for (const Vector3& position : EnemyPathHelper::GetTrapPositionsAlongPath(enemy, numberOfTraps, minSpacing)) {
        PlaceTrap(position);
    }
}

void TrapPlacer::PlaceTrapsForAllEnemies() const
{
    for (const EnemyUnit* enemy : LivingEnemies()) {
        PlaceTrapsAlongEnemyPath(enemy);
    }
}

void TrapPlacer::PlaceTrapsAtCorners(const EnemyUnit* enemy, float angleThreshold) const
{
    const std::vector<Vector3> path = EnemyPathHelper::GetEnemyPath(enemy);
    // Only inner points have a way in and a way out. Adding to the index, rather than subtracting
    // from the size, keeps an empty path from wrapping the unsigned count.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        if (AngleBetween(path[i] - path[i - 1], path[i + 1] - path[i]) > angleThreshold) {
            PlaceTrap(path[i]);
        }
    }
}

void TrapPlacer::PlaceTrap(Vector3 position) const
{
    if (trapPrefab) {
        trapPrefab.Instantiate(position, {});
        Log::Info(fmt::format("Trap placed at ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z));
    }
}

void TrapPlacer::DrawPaths() const
{
    for (const EnemyUnit* enemy : LivingEnemies()) {
        EnemyPathHelper::DrawPath(enemy, pathColor);
        for (const Vector3& position : EnemyPathHelper::GetTrapPositionsAlongPath(enemy, numberOfTraps, minSpacing)) {
            // No time is given, so the circle lasts for this frame and is added anew in the next.
            DebugLines::Shared().AddCircle(position, TRAP_MARK_RADIUS, Colors::RED);
        }
    }
}

} // namespace Games::Scripts::Core::Battle
