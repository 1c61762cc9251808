#include "ui/animations/UIMoveAnimation.h"

#include "engine/canvas/CanvasTweens.h"

namespace Games::Scripts::UI {

IAnimation& UIMoveAnimation::OnStart()
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): a slide leaves it to others whether the view takes the pointer.
    UIDefaultAnimation::OnStart();
    Pose(startPos, 0);
    mainSequence.Append(MoveTo(middlePos, firstTime))
        .Join(Tweens::Fade(*canvasGroup, 1, firstTime))
        .Append(MoveTo(endPos, secondTime));
    return *this;
}

IAnimation& UIMoveAnimation::OnReverse()
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): a slide leaves it to others whether the view takes the pointer.
    UIDefaultAnimation::OnReverse();
    Pose(endPos, 1);
    mainSequence.Append(Tweens::Fade(*canvasGroup, 0, firstTime)).Join(MoveTo(startPos, firstTime));
    return *this;
}

void UIMoveAnimation::Pose(float position, float alpha) const
{
    canvasGroup->SetAlpha(alpha);
    if (moveType == MoveType::MoveX) {
        content->SetAnchoredX(position);
    } else {
        content->SetAnchoredY(position);
    }
}

Tween UIMoveAnimation::MoveTo(float position, float duration) const
{
    return moveType == MoveType::MoveX ? Tweens::AnchoredMoveX(*content, position, duration)
                                       : Tweens::AnchoredMoveY(*content, position, duration);
}

} // namespace Games::Scripts::UI
