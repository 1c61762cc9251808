// Named animation states, each a clip, between which the game cross-fades. Disabling it puts back whatever its clips
// have moved, so that a pooled object starts its next life in the default state.
#pragma once

#include "engine/animation/ClipMixer.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationStateMachine final : public Component {
public:
    Clock clock = Clock::Scaled;
    // Entered whenever the machine is enabled, if any.
    std::string defaultState;

    // A state that plays once stays at its last pose until another is entered.
    Clip& AddState(std::string name, Playback playback = Playback::Once);

    // From its beginning, at once. Both throw when there is no such state.
    void Play(std::string_view state) { _mixer.Play(state, 0); }
    // From its beginning, except that a loop which is playing already carries on. Sprite frames change at once.
    void CrossFade(std::string_view state, float seconds);

    // Empty when it is in none.
    std::string_view CurrentState() const;
    std::optional<float> CurrentClipLength() const;

    // A factor on its clock: 0 holds the pose. It is 1 again once the machine has been disabled.
    void SetSpeed(float speed) { _speed = speed; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override { _mixer.Advance(Time::DeltaTime(clock) * _speed); }

    ClipMixer _mixer;
    float _speed = 1;
};

} // namespace Engine
