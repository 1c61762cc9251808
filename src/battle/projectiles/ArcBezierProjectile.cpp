/*
 * Shapes a cubic curve whose two inner points are lifted by the arc height and pushed aside by the
 * bow. ShapeCurve picks the height for a leg and places those points; PointOnCurve only reads
 * them, so the curve must be shaped again whenever its start or end changes. On a hit the status
 * effect is inflicted before the inherited handling.
 */
#include "battle/projectiles/ArcBezierProjectile.h"

#include "battle/status/InflictStatus.h"

namespace Games::Scripts::Core::Battle {
namespace {

// How far along the way the two control points lie.
constexpr float FIRST_CONTROL = 0.33F;
constexpr float SECOND_CONTROL = 0.66F;
// The share of the new distance for which a swerve holds on to the old direction.
constexpr float SWERVE_LEAD = 0.4F;
// A target no further to the left than this counts as straight ahead.
constexpr float STRAIGHT_AHEAD = 0.01F;

} // namespace

ArcBezierProjectile& ArcBezierProjectile::SetSpreadAngle(float degrees)
{
    _spreadAngleDegrees = degrees;
    return *this;
}

void ArcBezierProjectile::ShapeCurve(Leg leg)
{
    const float drop = _endPosition.z - _startPosition.z;
    // Up is toward negative z, so a positive drop means that the end lies lower. With an arc
    // height of 4, a later leg gets 2 on level ground and 3 when it drops by 6.
    _effectiveArcHeight = leg == Leg::First ? arcHeight : std::max({drop / 2, 0.0F, arcHeight / 2});
    CalculateArcControlPoints(leg == Leg::AfterRetarget);
}

void ArcBezierProjectile::CalculateArcControlPoints(bool smoothTransition)
{
    const Vector3 span = _endPosition - _startPosition;
    const Vector3 lift(0, 0, -_effectiveArcHeight);
    const Vector3 bow = Bow(span);

    if (smoothTransition && _lastMoveDir != Vector3(0)) {
        // A curve leaves its start toward the first control point, so laying that along the old
        // direction avoids a kink. Over a distance of 10 it lies 4 ahead.
        _controlPoint = _startPosition + _lastMoveDir * (SWERVE_LEAD * Length(span));
        _controlPoint2 = _startPosition + span * SECOND_CONTROL + bow * 0.5F + lift;
    } else {
        _controlPoint = _startPosition + span * FIRST_CONTROL + bow + lift;
        _controlPoint2 = _startPosition + span * SECOND_CONTROL + bow + lift;
    }
}

Vector3 ArcBezierProjectile::Bow(Vector3 span) const
{
    const float width = Length(span) * arcWidthRatio;
    if (_spreadAngleDegrees) {
        const float angle = Radians(*_spreadAngleDegrees);
        return Vector3(std::cos(angle), 0, std::sin(angle)) * width;
    }
    return {span.x < -STRAIGHT_AHEAD ? -width : width, 0, 0};
}

Vector3 ArcBezierProjectile::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    const float u = 1 - t;
    // The weights sum to 1. At half way they are 1/8, 3/8, 3/8 and 1/8, so a level curve with both
    // control points lifted by 4 peaks at 3.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 ArcBezierProjectile::PointOnCurve(float t) const
{
    Vector3 point = CalculateCubicBezierPoint(t, _startPosition, _controlPoint, _controlPoint2, _endPosition);
    if (point.z > minGroundHeightZ) {
        point.z = -minGroundHeightZ;
    }
    return point;
}

void ArcBezierProjectile::LandWithoutTarget()
{
    if (BurstsWithoutTarget()) {
        AnnounceHit();
        DamageAnyoneInArea();
    }
}

void ArcBezierProjectile::OnCollisionCharacter()
{
    InflictStatus(effect, _targetCharacter.Get());
    BezierProjectile::OnCollisionCharacter();
}

} // namespace Games::Scripts::Core::Battle
