// An EBU R128 meter over one stretch of the game's sound, with a count of the samples that reach full scale.
#pragma once

#include <ebur128.h>

#include <cstdint>
#include <memory>
#include <span>

namespace Loudness {

class Meter final {
public:
    Meter();
    ~Meter();
    Meter(Meter&&) noexcept = default;
    Meter& operator=(Meter&&) noexcept = default;

    // Interleaved stereo at the mixer's rate.
    void Add(std::span<const float> samples);

    // Gated over everything added, in LUFS.
    double Integrated() const;
    // The loudest 400 ms, in LUFS.
    double LoudestMomentary() const { return _loudestMomentary; }
    // Of the louder channel, in dBTP and in dBFS.
    double TruePeak() const;
    double SamplePeak() const;
    // Samples at or beyond full scale.
    std::int64_t Clipped() const { return _clipped; }
    double Seconds() const;

private:
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> _state;
    double _loudestMomentary;
    std::int64_t _clipped = 0;
    std::int64_t _frames = 0;
};

} // namespace Loudness
