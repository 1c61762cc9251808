// Which enemies to aim at. Every query passes over the dead, counts an enemy exactly at its limit as inside unless it
// says otherwise, and keeps spawn order on ties. The answers are for use at once; keep one in a `TargetRef`.
#pragma once

#include "battle/targeting/ITargetAble.h"

namespace Games::Scripts::Core::Battle {

class BaseCharacter;
class EnemyUnit;

using TargetList = std::vector<ITargetAble*>;

namespace BattleUtils {

// The castle; null outside a battle.
ITargetAble* TargetPlayer();

// These three measure in x and y, and put the nearest first.
ITargetAble* TargetEnemy(const SceneObject& myPos);
TargetList LstTargetEnemy(const SceneObject& myPos);
TargetList LstTargetEnemyInRange(Vector3 myPos, float maxDistance);

// The enemies of a horizontal band, in spawn order.
TargetList LstTargetEnemyInRangeY(Vector3 myPos, float maxDistanceY);
std::vector<EnemyUnit*> GetAllLivingEnemyUnits();

// These two measure in depth as well, and put the nearest first.
ITargetAble* FindNearestEnemyExcluding(Vector3 position, const ITargetAble* exclude, float radius);
TargetList GetNearbyEnemiesExcluding(Vector3 position, const ITargetAble* exclude, float radius, int maxCount);

// The enemies that are not frozen and strictly inside the circle around the target, in spawn order.
std::vector<BaseCharacter*> GetAoeCharacterBullet(const ITargetAble& to, float radiusAoeLimit);

// A blow with that share of the attacker's strength. It does nothing when either is missing or the target is dead.
void MakeDamageByUnit(const BaseCharacter* from, ITargetAble* to, Vector3 posMakeDame, float damagePercent);

} // namespace BattleUtils
} // namespace Games::Scripts::Core::Battle
