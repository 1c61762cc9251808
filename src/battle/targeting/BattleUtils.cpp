/*
 * Answers targeting queries from the battle controller's enemy list. One helper collects the
 * living enemies that pass a filter, in list order; the nearest-first queries then measure and
 * sort them, while the band and circle queries need the filter alone. Results are plain pointers
 * gathered anew on each call. The damage helper at the end turns an attacker's strength into a
 * blow.
 */
#include "battle/targeting/BattleUtils.h"

#include "battle/castle/BaseCastle.h"
#include "battle/characters/EnemyUnit.h"
#include "battle/control/BattleController.h"

#include <algorithm>
#include <limits>

namespace Games::Scripts::Core::Battle::BattleUtils {
namespace {

constexpr float ANY_DISTANCE = std::numeric_limits<float>::infinity();

template <class Target, class Filter>
std::vector<Target*> LivingWhere(Filter accepts)
{
    std::vector<Target*> found;
    found.reserve(BattleController::CharacterEnemys().size());
    for (const Handle<BaseCharacter>& enemy : BattleController::CharacterEnemys()) {
        // The handle is tested before it is used, so an empty entry in the list is passed over.
        if (enemy && !enemy->IsDie() && accepts(*enemy)) {
            found.push_back(enemy.Get());
        }
    }
    return found;
}

// `Point` is `Vector2` to measure in the plane, and `Vector3` to measure in depth as well. Only the nearest `maxCount`
// are put in order, since a skill that wants one or a few asks in every frame of a burst.
template <class Point>
TargetList NearestFirst(Point from, float maxDistance, const ITargetAble* exclude = nullptr,
                        std::size_t maxCount = std::numeric_limits<std::size_t>::max())
{
    struct Candidate {
        float distance;
        std::size_t spawnOrder;
        ITargetAble* enemy;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(BattleController::CharacterEnemys().size());
    for (ITargetAble* enemy : LivingWhere<ITargetAble>([=](const ITargetAble& it) { return &it != exclude; })) {
        const float distance = Distance(from, Point(enemy->MyTransform().Position()));
        if (distance <= maxDistance) {
            // The candidate's index serves as the tie-breaker, because a partial sort does not
            // keep equal items in order. Distances 3, 1 and 3 with two wanted give the second
            // enemy, then the first.
            candidates.push_back({distance, candidates.size(), enemy});
        }
    }
    const auto kept = candidates.begin() + static_cast<std::ptrdiff_t>(std::min(maxCount, candidates.size()));
    std::ranges::partial_sort(candidates, kept, {},
                              [](const Candidate& it) { return std::pair(it.distance, it.spawnOrder); });

    // Only the sorted front is copied; what lies beyond it is in no particular order.
    TargetList targets(kept - candidates.begin());
    std::ranges::transform(candidates.begin(), kept, targets.begin(), &Candidate::enemy);
    return targets;
}

ITargetAble* FirstOf(const TargetList& targets)
{
    return targets.empty() ? nullptr : targets.front();
}

} // namespace

ITargetAble* TargetPlayer()
{
    return BattleController::PlayerCastle();
}

ITargetAble* TargetEnemy(const SceneObject& myPos)
{
    return FirstOf(LstTargetEnemy(myPos));
}

TargetList LstTargetEnemy(const SceneObject& myPos)
{
    // An infinite limit lets any distance through, so all living enemies come back, sorted.
    return LstTargetEnemyInRange(myPos.Position(), ANY_DISTANCE);
}

TargetList LstTargetEnemyInRange(Vector3 myPos, float maxDistance)
{
    // Dropping z here selects the flat measure; the queries that pass the whole Vector3 count
    // depth too.
    return NearestFirst(XY(myPos), maxDistance);
}

TargetList LstTargetEnemyInRangeY(Vector3 myPos, float maxDistanceY)
{
    return LivingWhere<ITargetAble>(
        [=](const BaseCharacter& enemy) { return std::abs(enemy.Object().Position().y - myPos.y) <= maxDistanceY; });
}

std::vector<EnemyUnit*> GetAllLivingEnemyUnits()
{
    std::vector<EnemyUnit*> units;
    for (BaseCharacter* enemy : LivingWhere<BaseCharacter>([](const BaseCharacter&) { return true; })) {
        if (auto* unit = dynamic_cast<EnemyUnit*>(enemy)) {
            units.push_back(unit);
        }
    }
    return units;
}

ITargetAble* FindNearestEnemyExcluding(Vector3 position, const ITargetAble* exclude, float radius)
{
    // A null `exclude` matches no enemy, so nothing is left out then.
    return FirstOf(NearestFirst(position, radius, exclude, 1));
}

TargetList GetNearbyEnemiesExcluding(Vector3 position, const ITargetAble* exclude, float radius, int maxCount)
{
    // A negative count would become a huge unsigned number and lift the limit; raised to 0, it
    // gives an empty list.
    return NearestFirst(position, radius, exclude, static_cast<std::size_t>(std::max(maxCount, 0)));
}

std::vector<BaseCharacter*> GetAoeCharacterBullet(const ITargetAble& to, float radiusAoeLimit)
{
    const Vector2 center = XY(to.MyTransform().Position());
    return LivingWhere<BaseCharacter>([=](const BaseCharacter& enemy) {
        // The target itself lies at distance 0, so it is included when it is a listed enemy able
        // to fight and the radius is above 0.
        return enemy.IsCanBattle() && Distance(center, XY(enemy.Object().Position())) < radiusAoeLimit;
    });
}

void MakeDamageByUnit(const BaseCharacter* from, ITargetAble* to, Vector3 posMakeDame, float damagePercent)
{
    if (from != nullptr && to != nullptr && !to->IsDie()) {
        // The share is a fraction, not a number out of 100: attack 20 with 0.5 gives a damage of
        // 10.
        const float damage = from->CharacterStats().ValueOf(CharacterStatType::Atk) * damagePercent;
        to->TakenDamage(damage, posMakeDame, Vector3(0), Colors::CLEAR);
    }
}

} // namespace Games::Scripts::Core::Battle::BattleUtils
