// Takes the place of the sound device's thread, so that what the game's mixer sends out can be heard frame by frame.
// Each step asks the mixer for exactly as much sound as the step's time plays, and hands it on as the device would have
// received it, after the limiter. The sound is then the same however fast or slow the frames are stepped.
//
// Make one before the harness starts the engine with `Output::OffscreenWithSound`; only one may exist at a time. The
// device itself is opened on SDL's dummy driver, which is given silence to play.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace Testing {

class MixedSound final {
public:
    // The format that the engine asks for and that the listener is given.
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    MixedSound();
    ~MixedSound();
    MixedSound(const MixedSound&) = delete;
    MixedSound& operator=(const MixedSound&) = delete;

    // Mixes that much more time. Before the engine opens its device, and after it closes it, there is nothing to mix.
    void Advance(double seconds);
    bool IsOpen() const { return _device != 0; }

    // Called with the interleaved samples of each block, in order.
    std::function<void(std::span<const float>)> listener;

private:
    friend struct MixedSoundDevice;

    std::uint32_t _device = 0;
    void (*_mix)(void* userdata, std::uint8_t* stream, int length) = nullptr;
    void* _mixUserdata = nullptr;
    int _blockFrames = 0;
    double _seconds = 0;
    std::int64_t _mixedFrames = 0;
};

} // namespace Testing
