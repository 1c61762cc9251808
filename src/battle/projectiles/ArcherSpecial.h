// An arc that breaks up on its way into a fan of pieces, each with its full damage and its skills, which go for the
// enemies below.
#pragma once

#include "battle/projectiles/ArcBezierProjectile.h"

namespace Games::Scripts::Core::Battle {

class ArcherSpecial final : public BezierProjectile {
public:
    void Launch() override;

    // Above 1 it arrives whole.
    float splitProgress = 0.5F;
    int splitCount = 3;
    float splitSearchRadius = 6;
    Template<ArcBezierProjectile> arcBezierProjectilePrefab;
    ObjectTemplate splitVfx;

private:
    bool LeaveCurve() override;
    void LandOnTarget() override;
    void LandWithoutTarget() override;

    void SplitAndSpawnArcs(Vector3 point);

    bool _hasSplit = false;
};

} // namespace Games::Scripts::Core::Battle
