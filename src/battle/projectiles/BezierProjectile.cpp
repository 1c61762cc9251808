/*
 * Moves a shot along a curve bent toward the camera, in one routine that repeats its steps in each
 * battle frame: follow the target, move, let a subclass end the flight, land at the curve's end.
 * `BeginCurve` has to come before `FollowCurve`, which reads the ends, duration and clock that it
 * sets. Running out of life ends the flight without a landing.
 */
#include "battle/projectiles/BezierProjectile.h"

namespace Games::Scripts::Core::Battle {

void BezierProjectile::Launch()
{
    StartFlight(IEMoveAlongArc());
}

Routine BezierProjectile::IEMoveAlongArc()
{
    co_await NextBattleFrame();
    if (TargetPoint() == nullptr) {
        OnStopByEndLifeTime();
        co_return;
    }
    _targetLocked = false;
    BeginCurve(TargetPoint()->Position(), Leg::First);

    while (_lifeTimeCount > 0) {
        TrackTarget();
        if (const Vector3 direction = FollowCurve(); direction != Vector3(0)) {
            Object().SetRotation(Quaternion::LookRotation(direction));
        }
        if (LeaveCurve()) {
            co_return;
        }
        if (HasArrived()) {
            Land();
            co_return;
        }
        co_await NextBattleFrame();
    }
    OnStopByEndLifeTime();
}

void BezierProjectile::TrackTarget()
{
    if (_targetLocked) {
        return;
    }
    if (HasLiveTarget()) {
        _endPosition = TargetPoint()->Position();
    } else if (FollowAnotherEnemy()) {
        // The new curve starts from where the shot is now, so it turns without a jump. Following
        // the same target moves just the end and keeps the duration.
        BeginCurve(TargetPoint()->Position(), Leg::AfterRetarget);
    } else {
        _targetLocked = true;
    }
}

void BezierProjectile::BeginCurve(Vector3 end, Leg leg)
{
    _startPosition = Object().Position();
    _endPosition = end;
    _travelProgress = 0;
    _elapsed = 0;
    // A first leg clears what an earlier use left, while a retarget keeps it although the progress
    // falls back to 0.
    _canCheckCollision = _canCheckCollision && leg == Leg::AfterRetarget;
    // Measured along the straight line, not the curve: 5 units at a speed of 10 take 0.5 seconds.
    _duration = Distance(_startPosition, _endPosition) / data.moveSpeed;
    ShapeCurve(leg);
}

void BezierProjectile::ShapeCurve(Leg /*leg*/)
{
    _controlPoint = (_startPosition + _endPosition) * 0.5F - Vector3(0, 0, arcHeight);
}

Vector3 BezierProjectile::PointOnCurve(float t) const
{
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so an `arcHeight` of 3 lifts the middle by
    // 1.5.
    return _startPosition * (u * u) + _controlPoint * (2 * u * t) + _endPosition * (t * t);
}

Vector3 BezierProjectile::FollowCurve()
{
    _elapsed += Time::DeltaTime();
    _lifeTimeCount -= Time::DeltaTime();
    // A curve that ends where it starts has a duration of 0, and counts as finished instead of
    // dividing by it.
    _travelProgress = _duration > 0 ? Clamp01(_elapsed / _duration) : 1;
    _canCheckCollision = _canCheckCollision || _travelProgress >= checkCollisionAfterProgress;

    const Vector3 point = PointOnCurve(_travelProgress);
    const Vector3 direction = Normalized(point - Object().Position());
    if (direction != Vector3(0)) {
        _lastMoveDir = direction;
    }
    Object().SetPosition(point);
    return direction;
}

void BezierProjectile::Land()
{
    if (_targetCharacter.IsAlive()) {
        LandOnTarget();
    } else {
        LandWithoutTarget();
        Finish();
    }
}

// With no direct hit to make, the whole blast is as weak as its rim; the skills still get their turn.
void BezierProjectile::LandWithoutTarget()
{
    if (BurstsWithoutTarget()) {
        AnnounceHit();
        // Comes before the skills, which then read the lowered damage: 20 at a share of 0.5
        // becomes 10.
        ScaleDamage(data.percentAoeDame);
        DamageAnyoneInArea();
    }
    ApplySkillsOnHit(nullptr);
}

void BezierProjectile::DamageAnyoneInArea()
{
    if (const TargetList enemies = EnemiesInArea(); !enemies.empty()) {
        DoAoeDamage(enemies, _lastMoveDir);
    }
}

} // namespace Games::Scripts::Core::Battle
