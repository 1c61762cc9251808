/*
 * Plays effects on idle sources from a pool that grows on demand, and music on a source of its
 * own. An effect passes the sound setting, gets a source from GetSource and is started by its
 * entry; music takes the same path with musicSource. The music setting arrives through a signal
 * while the manager is enabled.
 */
#include "foundation/sound/AudioManager.h"

#include "foundation/helpers/FindBy.h"

namespace Games::Scripts {

void AudioManager::PlayAudio(AudioType type)
{
    AudioManager& manager = Instance();
    if (!manager.IsSoundOn()) {
        return;
    }
    AudioSource* source = GetSource();
    if (AudioInfoWithType* info = manager.FindInfo(type)) {
        // The source is null when all are busy, and PlayClip then does nothing, which drops the
        // effect.
        info->PlayClip(source);
    }
}

void AudioManager::PlayAudio(BaseAudio& clip)
{
    if (Instance().IsSoundOn()) {
        clip.PlayClip(GetSource());
    }
}

AudioSource* AudioManager::GetSource()
{
    AudioManager& manager = Instance();
    for (const Handle<AudioSource>& source : manager._sources) {
        if (!source->IsPlaying()) {
            return source.Get();
        }
    }
    // Sources are added one at a time up to the limit: with a maxSource of 3, a fourth effect
    // during three others gets null. At 0 there are none.
    if (std::ssize(manager._sources) >= manager.maxSource) {
        return nullptr;
    }
    return manager._sources.emplace_back(manager.Object().Add<AudioSource>()).Get();
}

void AudioManager::StopAudio(AudioType type)
{
    if (const AudioInfoWithType* info = FindInfo(type)) {
        info->StopAudio();
    }
}

void AudioManager::PlayMusic(AudioType type)
{
    AudioInfoWithType* info = FindInfo(type);
    if (IsSoundOn() && info != nullptr) {
        info->PlayClip(musicSource);
    }
}

void AudioManager::StopMusic() const
{
    musicSource->Stop();
}

void AudioManager::OnMusicChange(bool isMusicOn)
{
    musicSource->SetMuted(!isMusicOn);
    if (isMusicOn) {
        // Turning music on also starts the background clip again, unless the sound setting is off.
        PlayMusic(AudioType::BackGround);
    }
}

void AudioManager::WhenEnabled()
{
    // Settings handed over after this point are not listened to until the manager is next enabled.
    if (settings) {
        settings->MusicChanged().AddListener(this, &AudioManager::OnMusicChange);
    }
}

void AudioManager::WhenStarted()
{
    // A manager that was made on demand, in a scene without one, has no music.
    if (musicSource) {
        // The signal tells only of changes, so the stored setting is applied once here.
        musicSource->SetMuted(settings && !settings->IsMusicOn());
        PlayMusic(AudioType::BackGround);
    }
}

void AudioManager::WhenDisabled()
{
    if (settings) {
        settings->MusicChanged().RemoveListener(this, &AudioManager::OnMusicChange);
    }
}

AudioInfoWithType* AudioManager::FindInfo(AudioType type)
{
    return FindBy(audioInfos, &AudioInfoWithType::type, type);
}

} // namespace Games::Scripts
