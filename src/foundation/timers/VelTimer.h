// A countdown in fixed steps of scaled time. Its maker shares it with the routine that counts it down, so a timer may
// be started and forgotten: `VelTimer::Create(3)->AddCompleteEvent(...).StartTimer()`.
#pragma once

#include "foundation/Prelude.h"

#include <cstdint>

namespace Games::Scripts {

class VelTimer final : public std::enable_shared_from_this<VelTimer> {
    struct OnlyByCreate {};

public:
    static std::shared_ptr<VelTimer> Create(float timeDelay, bool isIgnorePauseTime = false);
    VelTimer(OnlyByCreate, float timeDelay, bool isIgnorePauseTime);

    // Each replaces the callback that was set before. The step callback is given the seconds left.
    VelTimer& AddCompleteEvent(std::function<void()> callback);
    VelTimer& AddCallbackForEveryStep(std::function<void(float)> callback);

    // A running timer starts over; a stopped one goes on from what it had left.
    VelTimer& StartTimer();
    void StopTimer();
    void ResetTimer() { _timeLeft = _countTime; }

    std::int64_t ID() const { return _id; }
    float CountTime() const { return _countTime; }
    float TimeLeft() const { return static_cast<float>(_timeLeft); }
    // Whether time that the application spends in the background is left out.
    bool IsIgnorePauseTime() const { return _isIgnorePauseTime; }
    bool IsRunEveryStep() const { return _callBackRunEveryStep != nullptr; }
    bool Running() const { return _running; }

private:
    friend class VelTimerController;

    std::int64_t _id;
    float _countTime;
    // In single precision the steps of a long timer would drift.
    double _timeLeft;
    bool _isIgnorePauseTime;
    bool _running = false;
    std::function<void(float)> _callBackRunEveryStep;
    std::function<void()> _completeCallback;
    RoutineHandle _timerCt;
};

} // namespace Games::Scripts
