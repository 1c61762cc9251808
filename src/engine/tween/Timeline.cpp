/*
 * Brings a timeline to a given time: finds the loop and the time within it, writes the eased
 * progress and seeks the steps that have begun. Steps go through the same `Seek`, with times
 * counted from their own start. Steps stay sorted by start, which lets `Show` stop at the first
 * one not yet due.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace Engine {

float Timeline::TotalDuration() const
{
    return loops == Tween::FOREVER ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

void Timeline::Seek(double time)
{
    // Any callback may kill this very timeline, so each is preceded by a fresh look.
    const auto call = [this](const Tween::Callback& callback) {
        if (callback && IsActive()) {
            callback();
        }
    };
    if (_hasFinished || !IsActive()) {
        return;
    }
    if (!std::exchange(_hasStarted, true)) {
        // The start value is read once and kept through rewinds, so each loop begins from the same
        // value.
        if (begin && !_apply) {
            _apply = begin();
        }
        call(onStart);
    }

    const bool isAtEnd = time >= TotalDuration() - Time::TOLERANCE;
    // At the very end the last loop counts: with 3 loops of 2 seconds, time 5 is loop 2, and so is
    // 6, not 3.
    const long loop = isAtEnd ? loops - 1 : (duration > 0 ? static_cast<long>(time / duration) : 0);
    // A long frame may jump past the end of a loop, so its remaining steps are played out before
    // the rewind.
    if (loop != _loop && !_steps.empty()) {
        Show(duration);
        Rewind();
    }
    _loop = loop;
    Show(isAtEnd ? duration : static_cast<float>(time - static_cast<double>(loop) * duration));
    call(onUpdate);

    if (isAtEnd && IsActive()) {
        _hasFinished = true;
        // A step does not become over, since `Rewind` must be able to replay it in the next loop.
        isOver = !isStep;
        if (onComplete) {
            onComplete();
        }
    }
}

void Timeline::Show(float timeInLoop)
{
    if (_apply && IsActive()) {
        const float progress = duration > 0 ? timeInLoop / duration : 1;
        const bool isGoingBack = loopType == LoopType::Yoyo && _loop % 2 == 1;
        _apply(Evaluate(ease, isGoingBack ? 1 - progress : progress, overshoot));
    }
    for (std::size_t i = _stepsBehind; i < _steps.size() && _steps[i].start <= timeInLoop + Time::TOLERANCE; ++i) {
        Timeline& step = *_steps[i].timeline;
        step.Seek(std::max(timeInLoop - _steps[i].start, 0.0F));
        // Counts only an unbroken run of finished steps. One that finishes behind a longer step is
        // sought again, and returns at once.
        if (i == _stepsBehind && step._hasFinished) {
            ++_stepsBehind;
        }
    }
}

// Last step first, so that where several steps change one value, the first one's start value is what remains.
void Timeline::Rewind()
{
    _stepsBehind = 0;
    for (const auto& step : std::views::reverse(_steps)) {
        Timeline& timeline = *step.timeline;
        timeline.Rewind();
        if (timeline._apply && timeline.IsActive()) {
            timeline._apply(0);
        }
        timeline._loop = 0;
        timeline._hasStarted = false;
        timeline._hasFinished = false;
    }
}

void Timeline::Kill()
{
    isOver = true;
    for (const Step& step : _steps) {
        step.timeline->Kill();
    }
}

void Timeline::AddStep(float start, const std::shared_ptr<Timeline>& step)
{
    step->isStep = true;
    // Goes after steps with the same start, so joined steps run in the order they were added.
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {start, step});
    duration = std::max(duration, start + step->TotalDuration());
}

} // namespace Engine
