/*
 * Walks a character up to the castle wall. Entry turns it to its target and starts the animation,
 * each movement tick hands the agent a fresh point just outside the wall, and leaving resets the
 * movement. The state may be entered exactly when it may not be left, since both answers come from
 * one check.
 */
#include "battle/states/BaseMoveState.h"

#include "battle/castle/BaseCastle.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"

namespace Games::Scripts::Core::Battle {

bool BaseMoveState::IsCanMove() const
{
    return _myCharacter && !_myCharacter->IsDie() && _myCharacter->IsNeedMoveToPosition();
}

void BaseMoveState::RunState()
{
    _isCanExitState = false;
    FaceTarget();
    Animate("Move");
}

void BaseMoveState::TickMovement()
{
    if (const ITargetAble* target = _myCharacter->Target()) {
        _myCharacter->SetAgentDestination(PointBeforeWall(*target));
        FaceTarget();
    }
}

void BaseMoveState::OnExitState()
{
    _isCanExitState = true;
    _myCharacter->ResetMovement();
}

Vector3 BaseMoveState::PointBeforeWall(const ITargetAble& target) const
{
    const auto* castle = dynamic_cast<const BaseCastle*>(&target);
    if (castle == nullptr) {
        // A target other than a castle still sends the walker to the player's castle.
        castle = BattleController::PlayerCastle();
    }
    if (castle == nullptr) {
        return target.MyTransform().Position();
    }
    const Vector3 own = _myCharacter->Object().Position();
    const Vector3 center = castle->Object().Position();
    // The wall is shortened by the padding at both ends: length 6 and padding 0.1 leave 2.9 on
    // each side of the centre. The floor of 0 keeps the clamp's bounds in order.
    const float halfWall = std::max(wallLengthX / 2 - wallXPadding, 0.0F);
    const float buffer = own.y >= center.y ? bufferBeforeBorder : -bufferBeforeBorder;
    return {std::clamp(own.x, center.x - halfWall, center.x + halfWall), castle->GetBorderYClosestTo(own.y) + buffer,
            own.z};
}

void BaseMoveState::FaceTarget() const
{
    if (const ITargetAble* target = _myCharacter->Target()) {
        _myCharacter->Face(_myCharacter->Object().Position().x < target->MyTransform().Position().x);
    }
}

} // namespace Games::Scripts::Core::Battle
