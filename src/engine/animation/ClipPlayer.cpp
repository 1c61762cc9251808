/*
 * Lets a component play clips by name through a `ClipMixer`, starting the `autoPlay` clip when
 * enabled.
 */
#include "engine/animation/ClipPlayer.h"

namespace Engine {

Clip& ClipPlayer::AddClip(std::string name, Playback playback)
{
    return _mixer.Add(std::move(name), playback);
}

Clip& ClipPlayer::AddAutoLoop()
{
    autoPlay = "Loop";
    return AddClip(autoPlay, Playback::Loop);
}

std::vector<std::string> ClipPlayer::ClipNames() const
{
    std::vector<std::string> names;
    for (const Clip& clip : _mixer.Clips()) {
        names.push_back(clip.Name());
    }
    return names;
}

void ClipPlayer::WhenEnabled()
{
    // A clip that was started before the player was enabled is left to play.
    if (!autoPlay.empty() && _mixer.Current() == nullptr) {
        Play(autoPlay);
    }
}

} // namespace Engine
