// The last stage of the mixer: it turns the sum down for a moment when many sounds at once would clip, and otherwise
// leaves it untouched.
#pragma once

#include <span>

namespace Engine {

class Limiter final {
public:
    // No sample leaves louder than this, about -2 dBFS. The room above it is for the peaks that form between samples
    // once the sound is turned back into a wave, so that those stay below -1 dBTP.
    static constexpr float CEILING = 0.8F;

    // Takes the interleaved samples of all channels, which share one gain so that the stereo picture holds still.
    void Process(std::span<float> samples);

private:
    float _gain = 1;
};

} // namespace Engine
