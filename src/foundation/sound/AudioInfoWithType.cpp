/*
 * Both kinds of entry choose a clip reference and hand it to Play, which loads the clip on its
 * first use and starts the source once the load completes. The source is remembered for StopAudio.
 */
#include "foundation/sound/AudioInfoWithType.h"

#include "engine/audio/AudioClip.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts {

void AudioEntry::StopAudio() const
{
    if (_source && _source->IsPlaying()) {
        _source->Stop();
    }
}

void AudioEntry::Play(const AudioClipReference& reference, AudioSource& source)
{
    _source = source;
    // A clip not yet asked for gets an empty load here, which the next check turns into a real
    // one. Later plays reuse it.
    LoadHandle<Handle<AudioClip>>& load = _cacheOperations[reference];
    if (!load.IsValid()) {
        load = reference.LoadAssetAsync();
        load.OnCompleted([](const auto& done) {
            if (!done.HasSucceeded()) {
                Log::Error("[AudioManager] " + done.Error());
            }
        });
    }
    // Volume and loop flag are copied now, so changing the entry while the clip loads does not
    // affect this play.
    load.OnCompleted(&source, [&source, clipVolume = volume, loops = isLoop](const auto& done) {
        source.SetClip(done.Result());
        source.SetVolume(clipVolume);
        source.SetLooping(loops);
        source.Play();
    });
}

AudioInfoWithType::AudioInfoWithType(AudioType audioType, const std::vector<std::string>& clipKeys, float clipVolume,
                                     bool loops)
    : type(audioType), clipReferences(clipKeys.begin(), clipKeys.end())
{
    volume = clipVolume;
    isLoop = loops;
}

void AudioInfoWithType::PlayClip(const Handle<AudioSource>& source)
{
    if (source) {
        // The random pick needs a list with at least one clip.
        Play(GameExtension::GetRandom(clipReferences), *source);
    }
}

void BaseAudio::PlayClip(const Handle<AudioSource>& source)
{
    if (source) {
        Play(clipRef, *source);
    }
}

} // namespace Games::Scripts
