/*
 * Holds a countdown's state and callbacks, while the controller lists the timer and runs the
 * routine that lowers its remaining time.
 */
#include "foundation/timers/VelTimer.h"

#include "foundation/time/Executors.h"
#include "foundation/timers/VelTimerController.h"

namespace Games::Scripts {

std::shared_ptr<VelTimer> VelTimer::Create(float timeDelay, bool isIgnorePauseTime)
{
    return std::make_shared<VelTimer>(OnlyByCreate{}, timeDelay, isIgnorePauseTime);
}

VelTimer::VelTimer(OnlyByCreate, float timeDelay, bool isIgnorePauseTime)
    : _id(VelTimerController::IncrementId()),
      _countTime(timeDelay),
      _timeLeft(timeDelay),
      _isIgnorePauseTime(isIgnorePauseTime)
{
}

VelTimer& VelTimer::AddCompleteEvent(std::function<void()> callback)
{
    _completeCallback = std::move(callback);
    return *this;
}

VelTimer& VelTimer::AddCallbackForEveryStep(std::function<void(float)> callback)
{
    _callBackRunEveryStep = std::move(callback);
    return *this;
}

VelTimer& VelTimer::StartTimer()
{
    VelTimerController::Instance().AddTimer(shared_from_this());
    return *this;
}

void VelTimer::StopTimer()
{
    // The member is emptied before the stop, so a countdown whose step callback calls this sees a
    // changed handle and ends.
    Executors::StopIEnumerator(std::exchange(_timerCt, {}));
    _running = false;
    // This stays last, because the controller's list may hold the last reference to the timer.
    VelTimerController::Instance().RemoveTimer(*this);
}

} // namespace Games::Scripts
