/*
 * Plays one clip at a time and blends each change of clip. `Play` sorts the moved properties into
 * those that the new clip moves and those that return to rest, `Advance` moves the time on, and
 * `ShowPose` writes both lists. Callbacks may call back into the mixer, so `_playCount` changes
 * with each `Play` and `Stop` to show that the clip was switched.
 */
#include "engine/animation/ClipMixer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// By index, because writing a property may switch an object and so bring the mixer to another clip.
template <class Method, class... Arguments>
void ForEachLive(const std::vector<Track*>& tracks, Method method, Arguments... arguments)
{
    // NOLINTNEXTLINE(modernize-loop-convert): the list may change on the way.
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i]->HasTarget()) {
            (tracks[i]->*method)(arguments...);
        }
    }
}

} // namespace

Clip& ClipMixer::Add(std::string name, Playback playback)
{
    // A deque keeps references to its elements valid as it grows at the end, which `_current` and
    // the returned clip rely on.
    return _clips.emplace_back(std::move(name), playback);
}

void ClipMixer::Play(std::string_view name, float fadeTime)
{
    const auto found = std::ranges::find(_clips, name, &Clip::Name);
    if (found == _clips.end()) {
        throw std::logic_error("There is no animation \"" + std::string(name) + "\"");
    }
    // The tracks of all clips note their rest before this clip moves anything. A clip that did so
    // only at its own first start would take an earlier clip's pose for the rest.
    for (const Clip& clip : _clips) {
        for (const auto& track : clip.Tracks()) {
            if (track->HasTarget()) {
                track->NoteRest();
            }
        }
    }

    _returning.insert(_returning.end(), _moving.begin(), _moving.end());
    _moving.clear();
    for (const auto& track : found->Tracks()) {
        // What the new clip moves must not be pulled to rest as well. Going from a clip of y and
        // sprite to one of scale and sprite, only y returns.
        std::erase_if(_returning, [&track](const Track* other) { return track->MovesSameAs(*other); });
        _moving.push_back(track.get());
    }
    ForEachLive(_returning, &Track::NoteFadeStart);
    ForEachLive(_moving, &Track::NoteFadeStart);

    _current = &*found;
    _time = 0;
    _fadeTime = fadeTime;
    _fadeElapsed = 0;
    _nextEvent = 0;
    _isPlaying = true;
    ++_playCount;
    ShowPose();
}

void ClipMixer::Advance(float seconds)
{
    if (!_isPlaying || seconds <= 0) {
        return;
    }
    _time += seconds;
    _fadeElapsed += seconds;

    const float length = _current->Length();
    // A loop of length 0 would never leave the `while` below, so it ends like a clip that plays
    // once.
    const bool loops = _current->Loops() && length > 0;
    // A long frame can span several passes: with length 0.5, time 1.1 raises the events of two
    // passes and goes on at 0.1.
    while (loops && _time >= length) {
        if (!RaiseEventsUpTo(length)) {
            return;
        }
        _time -= length;
        _nextEvent = 0;
    }
    const bool hasEnded = !loops && _time >= length - Time::TOLERANCE;
    if (hasEnded) {
        _time = length;
        // A clip that ends during its fade keeps running at its last pose until the fade is done.
        _isPlaying = FadeWeight() < 1;
    }
    // Before the events, since one of them may start another clip, whose first pose must stand.
    ShowPose();
    RaiseEventsUpTo(_time);
}

void ClipMixer::Stop()
{
    _current = nullptr;
    _isPlaying = false;
    ++_playCount;
}

void ClipMixer::Reset()
{
    Stop();
    // The lists are emptied first, so a write that calls back into the mixer does not change the
    // list being walked.
    ForEachLive(std::exchange(_returning, {}), &Track::ShowRest, 1.0F);
    ForEachLive(std::exchange(_moving, {}), &Track::ShowRest, 1.0F);
}

float ClipMixer::FadeWeight() const
{
    // The comparison also keeps a fade time of 0 from being divided by. A fade of 0.2 that has run
    // for 0.05 gives 0.25.
    return _fadeElapsed >= _fadeTime - Time::TOLERANCE ? 1 : _fadeElapsed / _fadeTime;
}

void ClipMixer::ShowPose()
{
    const float weight = FadeWeight();
    ForEachLive(_returning, &Track::ShowRest, weight);
    ForEachLive(_moving, &Track::Show, _time, weight);
    if (weight >= 1) {
        _returning.clear();
    }
}

bool ClipMixer::RaiseEventsUpTo(float time)
{
    const unsigned play = _playCount;
    while (_playCount == play && _current != nullptr && _nextEvent < _current->Events().size()) {
        const Clip::TimedEvent& event = _current->Events()[_nextEvent];
        if (event.time > time + Time::TOLERANCE) {
            break;
        }
        // Counted before the callback: if that starts a clip, the new clip's index of 0 must stay
        // untouched.
        ++_nextEvent;
        Guarded(event.callback);
    }
    return _playCount == play;
}

} // namespace Engine
