// The animation of a view that has no other: nothing moves, and a play ends at the next tween update. It is also the
// base of the kinds that are made of tweens, each of which fills in the sequence of a play.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/animations/ViewAnimation.h"

namespace Games::Scripts::UI {

class UIDefaultAnimation : public ViewAnimation {
public:
    IAnimation& OnStart() override;
    IAnimation& OnReverse() override;
    IAnimation& OnStop() override;

protected:
    // The play that `OnStart` or `OnReverse` of this class has just begun.
    Sequence mainSequence;

private:
    IAnimation& Restart(Callback onComplete);
};

} // namespace Games::Scripts::UI
