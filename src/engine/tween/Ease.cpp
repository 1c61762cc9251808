/*
 * Turns a tween's linear progress into eased progress, which the back curves carry outside 0 to 1
 * on the way.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Vector.h"

namespace Engine {

float Evaluate(Ease ease, float t, float overshoot)
{
    // Exactly 0 or 1 at the ends, so that a setter comparing with 1 writes its exact end value.
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const float left = 1 - t;
    // Negative for small x: 0.2 gives about -0.046 at the default overshoot, so out-back reaches
    // 1.046 at t = 0.8.
    const auto pullBack = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return (1 - std::cos(t * PI)) / 2;
    case Ease::InBack: return pullBack(t);
    case Ease::OutBack: return 1 - pullBack(left);
    }
    return t;
}

} // namespace Engine
