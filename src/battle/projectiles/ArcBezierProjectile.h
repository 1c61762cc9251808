// An arc that also bows sideways, swerves smoothly to a new target, and may leave a status effect on the one it hits.
#pragma once

#include "battle/projectiles/BezierProjectile.h"
#include "battle/status/BaseStatusEffect.h"

namespace Games::Scripts::Core::Battle {

class ArcBezierProjectile : public BezierProjectile {
public:
    // Turns the bow about the y axis: at 0 it points right, at -90 toward the camera. Without one it points to the side
    // that the target is on.
    ArcBezierProjectile& SetSpreadAngle(float degrees);

    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    // The bow, as a share of the distance.
    float arcWidthRatio = 0.3F;
    Template<BaseStatusEffect> effect;
    // A point deeper in the ground than this is lifted as far above it.
    float minGroundHeightZ = 0.05F;

private:
    void ShapeCurve(Leg leg) override;
    Vector3 PointOnCurve(float t) const override;
    void LandWithoutTarget() override;
    void OnCollisionCharacter() override;

    void CalculateArcControlPoints(bool smoothTransition);
    Vector3 Bow(Vector3 span) const;

    Vector3 _controlPoint2{0};
    float _effectiveArcHeight = 0;
    std::optional<float> _spreadAngleDegrees;
};

// The same, for templates whose effect is a freeze.
class FreezeArcProjectile final : public ArcBezierProjectile {};

} // namespace Games::Scripts::Core::Battle
