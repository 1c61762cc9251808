/*
 * Follows timers that count down in steps of 0.2 seconds, with one callback for every step and one
 * for completion. A started timer is listed with the controller, which keeps it alive and advances
 * it, and it leaves the list when it stops or completes. The callbacks may stop, restart or refit
 * their own timer while it is being advanced.
 */
#include "foundation/timers/VelTimerController.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

class VelTimerTest : public Testing::EngineTest {
protected:
    // Starts a timer that records the time left after each step and counts its completions in the
    // fixture. The caller may drop the result.
    std::shared_ptr<VelTimer> Counting(float seconds, bool isIgnorePauseTime = false)
    {
        auto timer = VelTimer::Create(seconds, isIgnorePauseTime);
        timer->AddCallbackForEveryStep([this](float left) { steps.push_back(left); })
            .AddCompleteEvent([this] { ++completions; })
            .StartTimer();
        return timer;
    }

    static std::size_t Listed() { return VelTimerController::Instance().TimerCount(); }

    std::vector<float> steps;
    int completions = 0;
};

TEST_F(VelTimerTest, AForgottenTimerTakesItsStepsCompletesOnceAndIsFreed)
{
    // The steps are whole, so their number is the duration divided by 0.2, rounded up. For 0.3
    // seconds it is 2, leaving 0.1 and then -0.1; for 0 it is none, yet the timer completes.
    for (const auto& [seconds, count] : {std::pair{0.F, 0U}, {0.3F, 2U}, {1.F, 5U}, {60.2F, 301U}}) {
        SCOPED_TRACE(seconds);
        steps.clear();
        completions = 0;
        // Holds no ownership, so from here on the timer lives only as long as the controller lists
        // it.
        const std::weak_ptr<VelTimer> timer = Counting(seconds);
        StepSeconds(static_cast<float>(count) * 0.2F + 0.1F);

        ASSERT_EQ(steps.size(), count);
        for (std::size_t step = 0; step < count; ++step) {
            EXPECT_NEAR(steps[step], seconds - 0.2F * static_cast<float>(step + 1), 1e-4);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(timer.expired());
    }
}

TEST_F(VelTimerTest, StartingAgainRestartsARunningTimerAndResumesAStoppedOne)
{
    const auto timer = Counting(1);
    StepSeconds(0.5F);
    // Two steps were done by 0.5 seconds. The restart sets the full second again, and two more
    // steps by 1.0 leave 0.6.
    timer->StartTimer();
    StepSeconds(0.5F);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 0.6F);

    timer->StopTimer();
    StepSeconds(1);
    EXPECT_FALSE(timer->Running());
    EXPECT_EQ(Listed(), 0U);

    // A stopped timer goes on from its 0.6 seconds: three more steps finish it, 2 + 2 + 3 = 7 in
    // all.
    timer->StartTimer();
    StepSeconds(0.65F);
    EXPECT_EQ(steps.size(), 7U);
    EXPECT_EQ(completions, 1);
}

TEST_F(VelTimerTest, ItsOwnCallbacksMayStopOrRestartATimer)
{
    const auto stopping = Counting(0.2F);
    // Stops in the very step that uses up the time, so completion must not follow. The bare
    // pointer matters: a shared one kept inside the timer would hold it alive for good.
    stopping->AddCallbackForEveryStep([timer = stopping.get()](float) { timer->StopTimer(); });
    const auto repeating = VelTimer::Create(0.4F);
    repeating->AddCompleteEvent([timer = repeating.get()] { timer->StartTimer(); }).StartTimer();
    // The timer completes at 0.4 and 0.8 seconds and starts again each time. The step at 1.0
    // leaves 0.2.
    StepSeconds(1.1F);

    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(repeating->Running());
    EXPECT_FLOAT_EQ(repeating->TimeLeft(), 0.2F);
    EXPECT_EQ(Listed(), 1U);
}

TEST_F(VelTimerTest, ACallbackMayHandOverToAnother)
{
    std::string phases;
    const auto timer = VelTimer::Create(0.2F);
    timer->AddCompleteEvent([&, name = std::string("first ")] {
        // Replaces the callback that is running. The name it captured is read afterwards, so the
        // timer must keep the old callback until it returns.
        timer->AddCompleteEvent([&phases] { phases += "second"; }).StartTimer();
        phases += name;
    });
    timer->StartTimer();
    StepSeconds(1);
    EXPECT_EQ(phases, "first second");
}

TEST_F(VelTimerTest, TimeInTheBackgroundCountsButAStoppedClockDoesNot)
{
    const auto charged = Counting(30);
    const auto spared = Counting(30, true);
    Time::SetScale(0);
    StepSeconds(1);

    App().SetPaused(true);
    // Ten seconds pass in the background: 30 - 10 = 20 for the timer that counts them. The second
    // stepped at scale 0 costs neither timer anything.
    Time::PassRealTime(10);
    App().SetPaused(false);

    EXPECT_FLOAT_EQ(charged->TimeLeft(), 20);
    EXPECT_FLOAT_EQ(spared->TimeLeft(), 30);
}

} // namespace
} // namespace Games::Scripts
