// What lies behind a tween handle: either one eased change, or a sequence of steps that are timelines themselves.
// The tween player owns those that play by themselves, and a sequence owns its steps.
#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

class Timeline final {
public:
    using Apply = Tween::Apply;
    // Reads the start value when the tween begins.
    using Begin = std::function<Apply()>;

    // Makes a timeline and hands it to the player.
    static std::shared_ptr<Timeline> Play(const Tracked& target, float duration, Begin begin);

    // Asks for what the timeline points to, its target's flag and its writer, ahead of playing it.
    void PrefetchReferents() const
    {
        target.Prefetch();
        _apply.Prefetch();
    }

    bool IsActive() const { return !isOver && !target.HasEnded(); }
    float TotalDuration() const;

    // Moves forward to a time counted from its start, over all its loops.
    void Seek(double time);
    void Kill();
    void AddStep(float start, const std::shared_ptr<Timeline>& step);

    // What every frame reads comes first, and close together: a busy frame plays thousands of timelines.
    Lifeline target;
    double elapsed = 0;
    float duration = 0;
    float overshoot = DEFAULT_OVERSHOOT;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Scaled;
    bool isPaused = false;
    bool isStep = false;
    bool isOver = false;

private:
    struct Step {
        float start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(float timeInLoop);
    void Rewind();

    bool _hasStarted = false;
    bool _hasFinished = false;
    long _loop = 0;
    // How many of the first steps have finished in this loop.
    std::size_t _stepsBehind = 0;
    Apply _apply;
    std::vector<Step> _steps;

public:
    Tween::Callback onUpdate;
    Tween::Callback onStart;
    Tween::Callback onComplete;
    Begin begin;
    float lastAppendTime = 0;
};

} // namespace Engine
