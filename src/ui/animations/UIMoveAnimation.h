// Slides a view's content in along one axis while the view fades in, and back out again. It runs on scaled time.
#pragma once

#include "ui/animations/UIBaseAnimation.h"

namespace Games::Scripts::UI {

enum class MoveType { MoveX = 0, MoveY = 1 };

class UIMoveAnimation final : public UIBaseAnimation {
public:
    IAnimation& OnStart() override;
    IAnimation& OnReverse() override;

    MoveType moveType = MoveType::MoveY;
    float startPos = 300;
    float middlePos = -10;
    float endPos = 0;
    float firstTime = 0.2F;
    float secondTime = 0.02F;

private:
    void Pose(float position, float alpha) const;
    Tween MoveTo(float position, float duration) const;
};

} // namespace Games::Scripts::UI
