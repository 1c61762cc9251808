// Walking to the nearest stretch of the castle's upper or lower wall, until the castle is in range.
#pragma once

#include "battle/states/BaseState.h"

namespace Games::Scripts::Core::Battle {

class ITargetAble;

class BaseMoveState final : public BaseState {
public:
    BaseMoveState() : BaseState(StateID::Move) {}

    bool IsCanMove() const;
    bool CanEnterState() const override { return IsCanMove(); }
    bool CanExitState() const override { return !IsCanMove(); }
    void RunState() override;
    void TickMovement() override;
    void OnExitState() override;
    void OnDefaultState() override { _isCanExitState = true; }

    float wallLengthX = 6;
    float bufferBeforeBorder = 0.15F;
    float wallXPadding = 0.1F;

private:
    Vector3 PointBeforeWall(const ITargetAble& target) const;
    void FaceTarget() const;
};

} // namespace Games::Scripts::Core::Battle
