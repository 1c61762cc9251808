// How a view opens and closes: a component on the view's object. Every operation returns the animation, so calls chain.
// A stored callback runs once, when its play comes to its end; a play that is stopped or replaced leaves it stored.
#pragma once

#include "ui/Callback.h"

namespace Games::Scripts::UI {

enum class AnimationType { Tween = 0, VarniAnimation = 1 };

class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual const Callback& OnReverseCompleteCallBack() const = 0;
    virtual const Callback& OnStartCompleteCallBack() const = 0;

    // Both play from the beginning.
    virtual IAnimation& OnStart() = 0;
    virtual IAnimation& OnReverse() = 0;
    virtual IAnimation& OnStop() = 0;

    virtual IAnimation& SetStartCompleteCallback(Callback a) = 0;
    virtual IAnimation& SetReverseCompleteCallBack(Callback a) = 0;
};

} // namespace Games::Scripts::UI
