// The curves along which a tween moves from its start (0) to its end (1).
#pragma once

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutSine, InOutSine, InBack, OutBack };

// With this much, the back eases pass their end by a tenth.
constexpr float DEFAULT_OVERSHOOT = 1.70158F;

float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

} // namespace Engine
