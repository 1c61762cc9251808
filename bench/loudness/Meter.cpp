/*
 * Passes sound to libebur128 and keeps beside it what the library is not asked for: the frames
 * added, the clipped samples and the loudest momentary value. Add updates all of these with each
 * chunk, and the other methods only read.
 */
#include "loudness/Meter.h"

#include "harness/MixedSound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Loudness {
namespace {

// Each measure must be asked for at the start. The integrated mode brings the momentary one with
// it.
constexpr int MODES = EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_SAMPLE_PEAK;
constexpr auto CHANNELS = static_cast<unsigned>(Testing::MixedSound::CHANNELS);

void Free(ebur128_state* state)
{
    ebur128_destroy(&state);
}

void Check(int error)
{
    if (error != EBUR128_SUCCESS) {
        throw std::runtime_error("libebur128 failed with error " + std::to_string(error));
    }
}

double Decibels(double amplitude)
{
    // Full scale, 1, gives 0 dB, 0.5 gives about -6, and silence gives minus infinity.
    return 20 * std::log10(amplitude);
}

// The louder channel's, by one of the meter's two measures, in decibels.
double HighestPeak(ebur128_state* state, int (*peakOf)(ebur128_state*, unsigned, double*))
{
    double highest = 0;
    for (unsigned channel = 0; channel < CHANNELS; ++channel) {
        double peak = 0;
        Check(peakOf(state, channel, &peak));
        highest = std::max(highest, peak);
    }
    return Decibels(highest);
}

} // namespace

// Starts at minus infinity so that any first reading is louder.
Meter::Meter() : _state(ebur128_init(CHANNELS, Testing::MixedSound::RATE, MODES), &Free), _loudestMomentary(-HUGE_VAL)
{
    if (!_state) {
        throw std::runtime_error("libebur128 cannot make a meter");
    }
}

Meter::~Meter() = default;

void Meter::Add(std::span<const float> samples)
{
    // A frame holds one sample for each channel: 960 stereo samples are 480 frames.
    const std::size_t frames = samples.size() / CHANNELS;
    Check(ebur128_add_frames_float(_state.get(), samples.data(), frames));
    _frames += static_cast<std::int64_t>(frames);
    _clipped += std::ranges::count_if(samples, [](float sample) { return std::abs(sample) >= 1.0F; });
    double momentary = 0;
    // Covers the last 400 ms and is read once for each call, so long chunks could step over the
    // loudest moment.
    Check(ebur128_loudness_momentary(_state.get(), &momentary));
    _loudestMomentary = std::max(_loudestMomentary, momentary);
}

double Meter::Integrated() const
{
    double loudness = 0;
    Check(ebur128_loudness_global(_state.get(), &loudness));
    return loudness;
}

double Meter::TruePeak() const
{
    return HighestPeak(_state.get(), ebur128_true_peak);
}

double Meter::SamplePeak() const
{
    return HighestPeak(_state.get(), ebur128_sample_peak);
}

double Meter::Seconds() const
{
    return static_cast<double>(_frames) / Testing::MixedSound::RATE;
}

} // namespace Loudness
