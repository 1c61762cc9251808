/*
 * Changes timelines through weak handles, so a handle never keeps one alive. The setters, `Pause`,
 * `Kill` and `Complete` go through `With`, which skips a timeline that is gone or over. A sequence
 * is built by moving its append time to its present end and adding steps there.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"

namespace Engine {

Tween::Tween(const std::shared_ptr<Timeline>& timeline) : _timeline(timeline) {}

template <class Change>
Tween Tween::With(Change change) const
{
    if (const std::shared_ptr<Timeline> timeline = _timeline.lock(); timeline && timeline->IsActive()) {
        change(*timeline);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const
{
    return With([=](Timeline& timeline) {
        timeline.ease = ease;
        timeline.overshoot = overshoot;
    });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return With([=](Timeline& timeline) {
        timeline.loops = count;
        timeline.loopType = type;
    });
}

Tween Tween::SetClock(Clock clock) const
{
    return With([=](Timeline& timeline) { timeline.clock = clock; });
}

Tween Tween::OnStart(Callback callback) const
{
    // Capturing by reference is enough, as `With` runs the change before it returns.
    return With([&](Timeline& timeline) { timeline.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const
{
    return With([&](Timeline& timeline) { timeline.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const
{
    return With([&](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

bool Tween::IsActive() const
{
    const std::shared_ptr<Timeline> timeline = _timeline.lock();
    return timeline && timeline->IsActive();
}

bool Tween::IsPlaying() const
{
    return IsActive() && !_timeline.lock()->isPaused;
}

void Tween::Pause() const
{
    With([](Timeline& timeline) { timeline.isPaused = true; });
}

void Tween::Kill() const
{
    With([](Timeline& timeline) { timeline.Kill(); });
}

void Tween::Complete() const
{
    With([](Timeline& timeline) {
        // An endless timeline has no end to go to, so it is updated where it stands and then
        // killed without `onComplete`.
        timeline.Seek(timeline.loops == FOREVER ? timeline.elapsed : timeline.TotalDuration());
        timeline.Kill();
    });
}

Until Tween::operator co_await() const
{
    // The condition holds a copy of the handle, as the awaited one may be a temporary. An empty
    // handle is inactive, so its condition is true from the start.
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Tracked& owner) : Tween(Timeline::Play(owner, 0, {})) {}

Sequence Sequence::Append(const Tween& tween) const
{
    // An interval of 0 only moves the append time to the end: in a sequence of 2 seconds, a
    // 1-second tween starts at 2 and makes it 3.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const
{
    With([=](Timeline& sequence) {
        // Taken before the interval is added, so a tween joined after an interval starts with it,
        // not behind it.
        sequence.lastAppendTime = sequence.duration;
        sequence.duration += seconds;
    });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    // This pointer keeps the step alive until the sequence shares it, because the handle is weak.
    // With no duration, the step completes on its first seek.
    const auto step = std::make_shared<Timeline>();
    step->onComplete = std::move(callback);
    return Append(Tween(step));
}

Sequence Sequence::Join(const Tween& tween) const
{
    if (const std::shared_ptr<Timeline> step = tween._timeline.lock()) {
        With([&](Timeline& sequence) { sequence.AddStep(sequence.lastAppendTime, step); });
    }
    return *this;
}

} // namespace Engine
