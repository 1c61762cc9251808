#include "harness/MixedSound.h"

#include <SDL.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Testing {
namespace {

// The one that is listening, if any.
MixedSound* current = nullptr;

template <typename Function>
Function* Real(const char* name)
{
    auto* function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (function == nullptr) {
        std::abort();
    }
    return function;
}

void PlaySilence(void* /*userdata*/, Uint8* stream, int length)
{
    SDL_memset(stream, 0, static_cast<std::size_t>(length));
}

} // namespace

// SDL_mixer opens and closes its device through the two functions below, which this program defines in place of
// SDL's own. They keep the mixer's callback for `Advance` and give the device a silent one.
struct MixedSoundDevice {
    static SDL_AudioDeviceID Open(const char* name, int isCapture, const SDL_AudioSpec* desired,
                                  SDL_AudioSpec* obtained, int allowedChanges)
    {
        static auto* open = Real<decltype(SDL_OpenAudioDevice)>("SDL_OpenAudioDevice");
        if (current == nullptr || isCapture != 0 || current->IsOpen()) {
            return open(name, isCapture, desired, obtained, allowedChanges);
        }
        if (desired->format != AUDIO_F32SYS || desired->freq != MixedSound::RATE
            || desired->channels != MixedSound::CHANNELS) {
            SDL_SetError("The engine asked for a format that the recording does not take");
            return 0;
        }
        SDL_AudioSpec silent = *desired;
        silent.callback = &PlaySilence;
        silent.userdata = nullptr;
        // With no changes allowed, the device takes exactly the format that the mixer asked for.
        const SDL_AudioDeviceID device = open(name, isCapture, &silent, obtained, 0);
        if (device != 0) {
            current->_device = device;
            current->_mix = desired->callback;
            current->_mixUserdata = desired->userdata;
            current->_blockFrames = desired->samples;
            current->_seconds = 0;
            current->_mixedFrames = 0;
            if (obtained != nullptr) {
                obtained->callback = desired->callback;
                obtained->userdata = desired->userdata;
            }
        }
        return device;
    }

    static void Close(SDL_AudioDeviceID device)
    {
        static auto* close = Real<decltype(SDL_CloseAudioDevice)>("SDL_CloseAudioDevice");
        if (current != nullptr && current->_device == device) {
            current->_device = 0;
            current->_mix = nullptr;
        }
        close(device);
    }
};

MixedSound::MixedSound()
{
    if (current != nullptr) {
        throw std::logic_error("Only one recording of the mix may exist at a time");
    }
    current = this;
    // Only the dummy driver is sure to be there, and it plays nothing aloud.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

MixedSound::~MixedSound()
{
    current = nullptr;
}

void MixedSound::Advance(double seconds)
{
    if (!IsOpen()) {
        return;
    }
    _seconds += seconds;
    const auto due = static_cast<std::int64_t>(std::llround(_seconds * RATE));
    std::vector<float> block;
    while (_mixedFrames < due) {
        const auto frames = static_cast<int>(std::min<std::int64_t>(due - _mixedFrames, _blockFrames));
        block.assign(static_cast<std::size_t>(frames) * CHANNELS, 0.0F);
        SDL_LockAudioDevice(_device);
        _mix(_mixUserdata, reinterpret_cast<Uint8*>(block.data()), static_cast<int>(block.size() * sizeof(float)));
        SDL_UnlockAudioDevice(_device);
        _mixedFrames += frames;
        if (listener) {
            listener(block);
        }
    }
}

} // namespace Testing

extern "C" {

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int allowed_changes)
{
    return Testing::MixedSoundDevice::Open(device, iscapture, desired, obtained, allowed_changes);
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID dev)
{
    Testing::MixedSoundDevice::Close(dev);
}

} // extern "C"
