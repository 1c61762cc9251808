// The last stage of the mixer: it turns the sum down for a moment when many sounds at once would clip, and otherwise
// leaves it untouched.
#pragma once

#include <span>

namespace Engine {

class Limiter final {
public:
    // No sample leaves louder than this.
    static constexpr float CEILING = 0.95F;

    // Takes the interleaved samples of all channels, which share one gain so that the stereo picture holds still.
    void Process(std::span<float> samples);

private:
    float _gain = 1;
};

} // namespace Engine
