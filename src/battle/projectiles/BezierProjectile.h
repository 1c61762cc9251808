// A shot that is lobbed over the field. It meets nothing on its way, comes down wherever its target has moved, and
// turns to the nearest enemy when that target dies. The other arcs change its curve or its landing.
#pragma once

#include "battle/projectiles/BaseProjectile.h"

namespace Games::Scripts::Core::Battle {

class BezierProjectile : public BaseProjectile {
public:
    void Launch() override;

    // Whether it has come far enough along its curve to be near the ground again.
    bool CanCheckCollision() const { return _canCheckCollision; }

    // How far the curve's control points lie toward the camera.
    float arcHeight = 3;
    float checkCollisionAfterProgress = 0.5F;

protected:
    enum class Leg { First, AfterRetarget };

    // From where it is now.
    void BeginCurve(Vector3 end, Leg leg);
    // One frame along the curve. Returns the direction of the step, which is zero for none.
    Vector3 FollowCurve();
    bool HasArrived() const { return _travelProgress >= 1; }

    virtual void ShapeCurve(Leg leg);
    virtual Vector3 PointOnCurve(float t) const;
    // After each step. True when that has ended the flight.
    virtual bool LeaveCurve() { return false; }
    virtual void LandOnTarget() { Strike(); }
    virtual void LandWithoutTarget();

    // Whether it is an area shot whose target has died, and so still goes off.
    bool BurstsWithoutTarget() const { return data.aoe && _targetCharacter.WasSet(); }
    void DamageAnyoneInArea();

    Vector3 _startPosition{0};
    Vector3 _endPosition{0};
    Vector3 _controlPoint{0};
    float _travelProgress = 0;

private:
    Routine IEMoveAlongArc();
    void TrackTarget();
    void Land();

    float _elapsed = 0;
    float _duration = 0;
    bool _canCheckCollision = false;
    // It has given up following, and flies on to where the curve ends.
    bool _targetLocked = false;
};

} // namespace Games::Scripts::Core::Battle
