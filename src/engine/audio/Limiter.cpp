#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The gain won back with each sample: from half to full in about an eighth of a second of stereo.
constexpr float RECOVERY = 4.5e-5F;

} // namespace

void Limiter::Process(std::span<float> samples)
{
    for (float& sample : samples) {
        _gain = std::min({1.0F, _gain + RECOVERY, CEILING / std::max(CEILING, std::abs(sample))});
        sample *= _gain;
    }
}

} // namespace Engine
