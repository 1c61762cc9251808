// Where an enemy is going, for whatever wants to lie in its way.
#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <span>

namespace Games::Scripts::Core::Battle {

class BaseCharacter;

namespace EnemyPathHelper {

// Its position and then the corners of its way. Empty for an enemy that is missing or is not navigating.
std::vector<Vector3> GetEnemyPath(const BaseCharacter* enemy);
std::optional<Vector3> GetAgentDestination(const BaseCharacter* enemy);

// That far along the line through the points, or the last of them. There must be at least one.
Vector3 GetPointAtDistance(std::span<const Vector3> points, float distance);
Vector3 GetPointAheadOnPath(const BaseCharacter& enemy, float distance);
// Evenly spaced; those that would lie past the end lie at the end.
std::vector<Vector3> GetTrapPositionsAlongPath(const BaseCharacter* enemy, int numberOfTraps, float minSpacing);

// Shows the path for a moment, as a developer's aid.
void DrawPath(const BaseCharacter* enemy, Color color);

} // namespace EnemyPathHelper
} // namespace Games::Scripts::Core::Battle
