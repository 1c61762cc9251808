// The motion that the bouncing widgets share: out to one scale, and back to another.
#pragma once

#include "engine/tween/Tweens.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

struct BounceStep {
    float scale;
    float duration;
};

inline Sequence Bounce(SceneObject& object, BounceStep out, BounceStep back, Ease ease)
{
    return Sequence(object)
        .Append(Tweens::Scale(object, out.scale, out.duration).SetEase(ease))
        .Append(Tweens::Scale(object, back.scale, back.duration).SetEase(ease));
}

} // namespace Games::Scripts::UI
