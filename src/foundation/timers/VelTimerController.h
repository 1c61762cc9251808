// Counts the started timers down on the shared routine host, and charges them for the time that the application spends
// in the background. It is made when the first timer starts.
#pragma once

#include "foundation/singletons/MonoSingleton.h"
#include "foundation/timers/VelTimer.h"

namespace Games::Scripts {

class VelTimerController final : public MonoSingleton<VelTimerController> {
public:
    // Seconds a step.
    static constexpr float STEP_COUNTER = 0.2F;

    // Hands out the next timer id.
    static std::int64_t IncrementId();

    // Starts or restarts the timer. One with no time left completes inside this call.
    void AddTimer(const std::shared_ptr<VelTimer>& timer);
    void RemoveTimer(const VelTimer& timer);
    std::size_t TimerCount() const { return _timers.size(); }

private:
    void WhenCreated() override;
    void OnPause(bool isPaused);
    static Routine IECountDown(std::shared_ptr<VelTimer> timer);

    double _timeOnPause = 0;
    std::vector<std::shared_ptr<VelTimer>> _timers;
};

} // namespace Games::Scripts
