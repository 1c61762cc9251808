// The named clips of one clip player or state machine, of which it plays one at a time. Whatever the playing clip does
// not move, but an earlier one did, goes back to how it was before any clip played.
#pragma once

#include "engine/animation/Clip.h"

#include <deque>

namespace Engine {

class ClipMixer final {
public:
    Clip& Add(std::string name, Playback playback);
    const std::deque<Clip>& Clips() const { return _clips; }

    // Shows the clip's first pose at once, or fades to it from the pose of this moment. Throws when there is none.
    void Play(std::string_view name, float fadeTime);
    void Advance(float seconds);

    // Leaves the pose as it is.
    void Stop();
    // Stops, and puts back everything that the clips have moved.
    void Reset();

    // Stays, at its last pose, when it has played to its end.
    const Clip* Current() const { return _current; }
    bool IsPlaying() const { return _isPlaying; }

private:
    float FadeWeight() const;
    void ShowPose();
    // False when an event has stopped the clip or started another.
    bool RaiseEventsUpTo(float time);

    std::deque<Clip> _clips;
    const Clip* _current = nullptr;
    // One track for each property that is away from its rest value, and that the current clip does not move.
    std::vector<Track*> _returning;
    // The same for the properties that it does move.
    std::vector<Track*> _moving;

    float _time = 0;
    float _fadeTime = 0;
    float _fadeElapsed = 0;
    std::size_t _nextEvent = 0;
    unsigned _playCount = 0;
    bool _isPlaying = false;
};

} // namespace Engine
