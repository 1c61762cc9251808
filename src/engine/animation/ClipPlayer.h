// Plays named clips, one at a time, and raises their events. For cross-fades see `AnimationStateMachine`.
#pragma once

#include "engine/animation/ClipMixer.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

class ClipPlayer final : public Component {
public:
    Clock clock = Clock::Scaled;
    // The clip that starts whenever the player is enabled, if any.
    std::string autoPlay;

    Clip& AddClip(std::string name, Playback playback = Playback::Once);
    // Adds a looping clip and makes it the one that starts by itself: for what sways, spins or pulses all the time.
    Clip& AddAutoLoop();

    // From its beginning. Throws when there is no such clip.
    void Play(std::string_view name) { _mixer.Play(name, 0); }
    // Leaves the pose as it is; the events still to come are not raised.
    void Stop() { _mixer.Stop(); }
    bool IsPlaying() const { return _mixer.IsPlaying(); }

    // In the order of their adding.
    std::vector<std::string> ClipNames() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _mixer.Reset(); }
    void Update() override { _mixer.Advance(Time::DeltaTime(clock)); }

    ClipMixer _mixer;
};

} // namespace Engine
