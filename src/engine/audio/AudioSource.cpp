/*
 * Turns a clip and its settings into a voice on the mixer, and keeps the time apart from it.
 * `Play` notes a start and an end on the real-time clock, and `IsPlaying` and `PlayTime` read
 * those alone. Changes of volume or muting reach a voice that is already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Handle<AudioClip> clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0F, 1.0F);
    ApplyLoudness();
}

void AudioSource::SetMuted(bool muted)
{
    _isMuted = muted;
    ApplyLoudness();
}

void AudioSource::Play()
{
    Stop();
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    _startTime = Time::RealTime();
    // A loop's end is infinity, which the clock cannot reach, so only `Stop` ends it.
    _endTime = _isLooping ? std::numeric_limits<double>::infinity() : _startTime + _clip->Length();
    // Without a playable there is no voice, but the times above are already set and the source
    // still counts as playing.
    if (_clip->_playable) {
        _voice = std::make_unique<Voice>(_clip->_playable, Loudness(), _isLooping);
    }
}

void AudioSource::Stop()
{
    _voice.reset();
    _endTime = 0;
}

bool AudioSource::IsPlaying() const
{
    return Time::RealTime() < _endTime;
}

double AudioSource::PlayTime() const
{
    return IsPlaying() ? Time::RealTime() - _startTime : 0;
}

void AudioSource::ApplyLoudness() const
{
    if (_voice) {
        _voice->SetVolume(Loudness());
    }
}

} // namespace Engine
