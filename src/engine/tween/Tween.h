// Handles to running tweens and sequences (`Tweens.h` makes them). A tween plays by itself from the next tween update,
// reads its start value then, and ends with its target. Every call on an empty or finished handle does nothing.
#pragma once

#include "engine/core/InlineFunction.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class Timeline;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    using Callback = std::function<void()>;
    // Writes the value for an eased progress. A busy frame plays a thousand, and the player asks for each one's
    // callable ahead of calling it.
    using Apply = InlineFunction<void(float), 16>;
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<Timeline>& timeline);

    // Out-quad unless told otherwise; a sequence is always linear.
    Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT) const;
    // A sequence can only restart.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Inside a sequence, the sequence's clock counts.
    Tween SetClock(Clock clock) const;
    Tween Unscaled() const { return SetClock(Clock::Unscaled); }

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;

    // Ends it where it is; its callbacks do not run.
    void Kill() const;
    // Ends it at its end values, with its callbacks.
    void Complete() const;

    // `co_await tween` waits until it has completed or been killed.
    Until operator co_await() const;

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

// Tweens, pauses and callbacks on one timeline. It is filled in the frame in which it is made.
class Sequence final : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& owner);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;

    // Starting together with what was appended last.
    Sequence Join(const Tween& tween) const;
};

} // namespace Engine
