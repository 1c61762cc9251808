// Pops a view's content up with a little overshoot while the view fades in, and shrinks it away again. By default it
// also plays while a battle is paused.
#pragma once

#include "ui/animations/UIBaseAnimation.h"

namespace Games::Scripts::UI {

class UIScaleAnimation final : public UIBaseAnimation {
public:
    IAnimation& OnStart() override;
    IAnimation& OnReverse() override;

    float startSize = 0.7F;
    float middleSize = 1.05F;
    float endSize = 1;
    float firstTime = 0.2F;
    float secondTime = 0.1F;
    bool ignoreTimeScale = true;

private:
    void Prepare(bool isOpening) const;
    Tween ScaleTo(float size, float duration) const;
};

} // namespace Games::Scripts::UI
