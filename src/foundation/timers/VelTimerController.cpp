#include "foundation/timers/VelTimerController.h"

#include "engine/application/Application.h"
#include "foundation/time/Executors.h"

#include <algorithm>

namespace Games::Scripts {

namespace {

// A remainder below this is a rounding error, and not worth another step.
constexpr double NO_TIME_LEFT = 1e-4;

struct TimerIds {
    std::int64_t next = 0;
};

} // namespace

std::int64_t VelTimerController::IncrementId()
{
    return Context::Get<TimerIds>().next++;
}

void VelTimerController::AddTimer(const std::shared_ptr<VelTimer>& timer)
{
    if (std::ranges::find(_timers, timer) == _timers.end()) {
        _timers.push_back(timer);
    } else {
        timer->ResetTimer();
        Executors::StopIEnumerator(timer->_timerCt);
    }
    timer->_timerCt = Executors::RunCoroutineWithReturn(IECountDown(timer));
}

void VelTimerController::RemoveTimer(const VelTimer& timer)
{
    std::erase_if(_timers, [id = timer.ID()](const auto& listed) { return listed->ID() == id; });
}

void VelTimerController::WhenCreated()
{
    // The countdowns outlive a scene change with their host, so their list must too.
    Object().SurviveSceneChanges();
    Application::OnPause.AddListener(this, &VelTimerController::OnPause);
    _timeOnPause = Time::RealTime();
}

void VelTimerController::OnPause(bool isPaused)
{
    if (isPaused) {
        _timeOnPause = Time::RealTime();
        return;
    }

    for (const auto& timer : _timers) {
        if (!timer->IsIgnorePauseTime()) {
            timer->_timeLeft -= Time::RealTime() - _timeOnPause;
        }
    }
}

Routine VelTimerController::IECountDown(std::shared_ptr<VelTimer> timer)
{
    while (timer->_timeLeft > NO_TIME_LEFT) {
        timer->_running = true;
        co_await Seconds(STEP_COUNTER);
        timer->_timeLeft -= STEP_COUNTER;

        const RoutineHandle thisCountdown = timer->_timerCt;
        // Both callbacks run as copies, since either may replace itself.
        if (const auto onStep = timer->_callBackRunEveryStep) {
            onStep(timer->TimeLeft());
        }
        if (timer->_timerCt != thisCountdown) {
            co_return; // The callback stopped or restarted the timer.
        }
    }

    timer->_running = false;
    if (const auto onComplete = timer->_completeCallback) {
        onComplete();
    }
    // The callback may have started it again.
    if (!timer->_running) {
        Instance().RemoveTimer(*timer);
    }
}

} // namespace Games::Scripts
