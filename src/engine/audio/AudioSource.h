// Plays one clip at a time, whatever the time scale. Whether it is playing follows the engine's clock and the clip's
// length, never the sound device, so the game runs the same with a device and without.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class Voice;

class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const Handle<AudioClip>& Clip() const { return _clip; }
    // Stops what is playing.
    void SetClip(Handle<AudioClip> clip);

    // From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // A muted source plays on, unheard.
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool muted);
    // Counts from the next `Play`.
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }

    // From the clip's beginning. Without a clip, or while the source is disabled, nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds since it began to play; 0 while it is not playing.
    double PlayTime() const;

private:
    void WhenDisabled() override { Stop(); }
    float Loudness() const { return _isMuted ? 0 : _volume; }
    void ApplyLoudness() const;

    Handle<AudioClip> _clip;
    std::unique_ptr<Voice> _voice;
    double _startTime = 0;
    double _endTime = 0;
    float _volume = 1;
    bool _isMuted = false;
    bool _isLooping = false;
};

} // namespace Engine
