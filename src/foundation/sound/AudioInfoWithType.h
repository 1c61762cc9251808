// What a sound plays: its clips, each loaded on first use and then kept, with the volume and loop flag to play them at.
#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/assets/AssetReference.h"
#include "foundation/sound/AudioType.h"

#include <map>

namespace Games::Scripts {

// What the two kinds of entry share.
class AudioEntry {
public:
    float volume = 1;
    bool isLoop = false;

    // Stops the source that it last played on.
    void StopAudio() const;

protected:
    void Play(const AudioClipReference& reference, AudioSource& source);

private:
    std::map<AudioClipReference, LoadHandle<Handle<AudioClip>>> _cacheOperations;
    Handle<AudioSource> _source;
};

// An entry of the audio manager's list.
class AudioInfoWithType final : public AudioEntry {
public:
    AudioInfoWithType() = default;
    AudioInfoWithType(AudioType audioType, const std::vector<std::string>& clipKeys, float clipVolume = 1,
                      bool loops = false);

    AudioType type = AudioType::None;
    // At least one; each play picks among them at random.
    std::vector<AudioClipReference> clipReferences;

    void PlayClip(const Handle<AudioSource>& source);
};

// A single clip, for a component that carries a sound of its own.
class BaseAudio final : public AudioEntry {
public:
    AudioClipReference clipRef;

    void PlayClip(const Handle<AudioSource>& source);
};

} // namespace Games::Scripts
