/*
 * Puts named states and a default state on top of a `ClipMixer`, which does the playing and
 * fading. Enabling enters the default state and disabling resets the mixer.
 */
#include "engine/animation/AnimationStateMachine.h"

namespace Engine {

Clip& AnimationStateMachine::AddState(std::string name, Playback playback)
{
    return _mixer.Add(std::move(name), playback);
}

void AnimationStateMachine::CrossFade(std::string_view state, float seconds)
{
    const Clip* current = _mixer.Current();
    // Asking for "Move" in every frame leaves a looping "Move" alone, but a state that plays once
    // starts over each time.
    if (current == nullptr || current->Name() != state || !current->Loops()) {
        _mixer.Play(state, seconds);
    }
}

std::string_view AnimationStateMachine::CurrentState() const
{
    return _mixer.Current() != nullptr ? _mixer.Current()->Name() : std::string_view();
}

std::optional<float> AnimationStateMachine::CurrentClipLength() const
{
    return _mixer.Current() != nullptr ? std::optional(_mixer.Current()->Length()) : std::nullopt;
}

// A neighbour that is enabled a moment earlier may have chosen a state already.
void AnimationStateMachine::WhenEnabled()
{
    if (!defaultState.empty() && _mixer.Current() == nullptr) {
        Play(defaultState);
    }
}

void AnimationStateMachine::WhenDisabled()
{
    // This also clears the current clip, without which `WhenEnabled` would not enter the default
    // state again.
    _mixer.Reset();
    _speed = 1;
}

} // namespace Engine
