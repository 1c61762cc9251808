// Plays the sound effects, on a bounded number of sources, and the music, as far as the player's two settings allow.
// The main scene owns it.
#pragma once

#include "foundation/singletons/MonoSingleton.h"
#include "foundation/sound/AudioInfoWithType.h"
#include "foundation/sound/ISoundSettings.h"

namespace Games::Scripts {

class AudioManager final : public MonoSingleton<AudioManager> {
public:
    Handle<AudioSource> musicSource;
    std::vector<AudioInfoWithType> audioInfos;
    // The most effects that sound at once; a further one is dropped.
    int maxSource = 0;
    // Without them, both settings count as on.
    std::unique_ptr<ISoundSettings> settings;

    static void PlayAudio(AudioType type);
    static void PlayAudio(BaseAudio& clip);
    // A source that is not playing, or null when all that there may be are.
    static AudioSource* GetSource();
    void StopAudio(AudioType type);

    // It is the sound setting that lets music start; the music setting only mutes it.
    void PlayMusic(AudioType type);
    void StopMusic() const;
    void OnMusicChange(bool isMusicOn);

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

    bool IsSoundOn() const { return !settings || settings->IsSoundOn(); }
    AudioInfoWithType* FindInfo(AudioType type);

    std::vector<Handle<AudioSource>> _sources;
};

} // namespace Games::Scripts
