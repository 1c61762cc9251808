// The player's castle, which every enemy walks to and attacks. It regenerates, falls, can be revived, and knows the
// line of its walls. The spawner takes it from the pool for each battle.
#pragma once

#include "battle/targeting/ITargetAble.h"
#include "data/stats/BaseStat.h"
#include "engine/signal/Subscriptions.h"

namespace Games::Scripts::Core::Battle {

class EntityFadingOnHit;
class HealthCastle;

class BaseCastle final : public Component, public ITargetAble {
public:
    // Begins a battle with the stats of the stored castle level.
    void OnCreate();

    TeamId Team() const override { return _teamId; }
    SceneObject& MyTransform() const override { return Object(); }
    SceneObject& PosByBullets() const override { return *posByBullets; }
    SceneObject& PosByHits() const override { return *posByHits; }
    void TakenDamage(float damage, Vector3 posTakeDamage, Vector3 knockBack, Color color) override;
    bool IsDie() const override { return _healthStat.currentValue <= 0; }
    void Die() override;
    void EstimateHp(float /*damage*/) override {}
    bool NotRequired() const override { return false; }
    unsigned LifeId() const override { return _lifeId; }

    const BaseStat& Health() const { return _healthStat; }
    void StartRegen();
    void StopRegen() const;

    // The border is a closed line in x and y. A point inside it is measured to the nearest wall as well.
    const std::vector<Vector3>& BorderPoints() const { return _borderPositions; }
    float GetShortestDistanceToBorder(Vector3 point) const;
    Vector3 GetShortestPosToBorder(Vector3 point) const;
    // The y of the corner that is nearest in y.
    float GetBorderYClosestTo(float y) const;
    static Vector2 ProjectPointOnSegment(Vector2 a, Vector2 b, Vector2 p);

    TeamId _teamId = TeamId::Player;
    Handle<SceneObject> posByBullets;
    Handle<SceneObject> posByHits;
    Handle<HealthCastle> healthCastleBar;
    // The corners of the border, in order around it.
    std::vector<Handle<SceneObject>> _borderPoints;
    Handle<EntityFadingOnHit> entityFadingOnHit;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Restore();
    void OnBuffBaseCastle(float hpPercent);
    void SetHealth(float health);
    Routine IERegen();

    Subscriptions _listening;
    std::vector<Vector3> _borderPositions;
    BaseStat _healthStat;
    BaseStat _regenStat;
    // The hit points at the battle's start, to which regeneration and the revive return.
    float _maxHealth = 0;
    RoutineHandle _regenCoroutine;
    unsigned _lifeId = 0;
};

} // namespace Games::Scripts::Core::Battle
