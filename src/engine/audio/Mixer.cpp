/*
 * Plays clips through SDL_mixer, on a device shared by all that was made from it. `MakePlayable`
 * decodes a clip or prepares it for streaming, and each `Voice` then plays it: decoded samples on
 * a channel of their own, a stream as the mixer's one piece of music. A voice holds its playable
 * and the playable holds the device, so the device closes only after both are gone. The summed
 * output passes through the limiter last.
 */
#include "engine/audio/Mixer.h"

#include "engine/application/Application.h"
#include "engine/audio/Limiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// About 23 ms: short enough for a tap to sound at once, long enough for a busy machine.
constexpr int BUFFER_FRAMES = 1024;
constexpr int FOREVER = -1;

class Device final : public Tracked {
public:
    // The mixer keeps the limiter's address, so a device has to stay where it was built;
    // `make_shared` builds it in place.
    Device()
    {
        Application::OnPause.AddListener(this, &Device::SetPaused);
        Mix_SetPostMix(&Limit, &_limiter);
    }

    ~Device() override
    {
        // The callback goes first, since it uses a member of this object; the audio closes before
        // the subsystem beneath it.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::shared_ptr<Device> Open()
    {
        const Output output = Application::Settings().output;
        if (output != Output::Window && output != Output::OffscreenWithSound) {
            return nullptr;
        }
        const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // As floats, the sum of the channels reaches the limiter unclipped.
        if (hasAudio && Mix_OpenAudio(SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_FRAMES) == 0) {
            return std::make_shared<Device>();
        }
        Log::Warning(std::string("[Audio] No sound device, so the game runs silently: ") + SDL_GetError());
        // Only a subsystem that did start is given back; it has no `Device` whose destructor would
        // do so.
        if (hasAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return nullptr;
    }

    // Gives out the lowest free channel and adds one when all are taken. With channels 0 and 2
    // taken it returns 1; with 0 and 1 taken, and no others, it grows the mixer to three and
    // returns 2.
    int TakeChannel()
    {
        auto channel = std::ranges::find(_isChannelTaken, false);
        if (channel == _isChannelTaken.end()) {
            channel = _isChannelTaken.insert(channel, false);
            Mix_AllocateChannels(static_cast<int>(_isChannelTaken.size()));
        }
        *channel = true;
        return static_cast<int>(channel - _isChannelTaken.begin());
    }

    void FreeChannel(int channel) { _isChannelTaken[static_cast<std::size_t>(channel)] = false; }

    // The voice that started the one stream last.
    const Voice* streamVoice = nullptr;

private:
    // Runs on the device's own thread, the only one that touches the limiter.
    static void Limit(void* limiter, Uint8* stream, int byteCount)
    {
        const std::size_t count = static_cast<std::size_t>(byteCount) / sizeof(float);
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), count});
    }

    void SetPaused(bool paused)
    {
        if (paused) {
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    }

    std::vector<bool> _isChannelTaken;
    Limiter _limiter;
};

struct SharedDevice {
    std::shared_ptr<Device> device = Device::Open();
};

} // namespace

// Members are destroyed from last to first: the decoded sound and the stream go before the bytes
// that the stream reads, and the device goes last, since freeing them needs an open mixer.
struct Playable {
    std::shared_ptr<Device> device;
    // What a stream reads from as it plays.
    std::string oggBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, &Mix_FreeMusic};
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, &Mix_FreeChunk};
};

std::shared_ptr<Playable> MakePlayable(std::string oggBytes, Decoding decoding)
{
    const std::shared_ptr<Device>& device = Context::Get<SharedDevice>().device;
    if (!device) {
        return nullptr;
    }
    auto playable = std::make_shared<Playable>(device, std::move(oggBytes));
    // The source reads the bytes in place, so it is made over the playable's own string, after the
    // move. `SDL_TRUE` below has the loader close the source, even when loading fails.
    SDL_RWops* source = SDL_RWFromConstMem(playable->oggBytes.data(), static_cast<int>(playable->oggBytes.size()));
    if (decoding == Decoding::Streamed) {
        playable->stream.reset(Mix_LoadMUS_RW(source, SDL_TRUE));
    } else {
        playable->samples.reset(Mix_LoadWAV_RW(source, SDL_TRUE));
    }
    if (!playable->stream && !playable->samples) {
        throw std::runtime_error(SDL_GetError());
    }
    return playable;
}

Voice::Voice(std::shared_ptr<Playable> playable, float volume, bool loop) : _playable(std::move(playable))
{
    const int repeats = loop ? FOREVER : 0;
    if (_playable->stream) {
        // Ownership is claimed before the volume is set, because `SetVolume` ignores a streaming
        // voice that does not own the stream.
        _playable->device->streamVoice = this;
        SetVolume(volume);
        Mix_PlayMusic(_playable->stream.get(), repeats);
    } else {
        _channel = _playable->device->TakeChannel();
        SetVolume(volume);
        Mix_PlayChannel(_channel, _playable->samples.get(), repeats);
    }
}

Voice::~Voice()
{
    // The channel is halted before it is freed, so the next voice to take it finds it silent. A
    // streaming voice that a later one has replaced does nothing here, or it would cut off its
    // successor.
    if (_playable->samples) {
        Mix_HaltChannel(_channel);
        _playable->device->FreeChannel(_channel);
    } else if (HasStream()) {
        Mix_HaltMusic();
        _playable->device->streamVoice = nullptr;
    }
}

void Voice::SetVolume(float volume) const
{
    // The mixer counts in whole steps up to `MIX_MAX_VOLUME`, which is 128: a volume of 0.5
    // becomes 64.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (_playable->samples) {
        Mix_Volume(_channel, level);
    } else if (HasStream()) {
        Mix_VolumeMusic(level);
    }
}

bool Voice::HasStream() const
{
    return _playable->device->streamVoice == this;
}

} // namespace Engine
