/*
 * Checks how routines wait, end, fail and get stopped. CountAfter and InTurn add to the shared
 * count only once everything they await has finished. The tests start them, step the frames by
 * hand and read count, so a routine that was cut short shows up as a missing increment.
 */
#include "engine/routines/Waits.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class RoutineTest : public Testing::EngineTest {
protected:
    Routine CountAfter(float seconds, Clock clock = Clock::Scaled)
    {
        co_await Seconds(seconds, clock);
        ++count;
    }

    // The co_return makes this a coroutine although it awaits nothing, so action runs as a step of
    // the awaiting routine and not while the arguments of InTurn are built.
    Routine Run(std::function<void()> action)
    {
        action();
        co_return;
    }

    // Runs the steps one after another, counting once more at the end.
    template <class... Steps>
    Routine InTurn(Steps... steps)
    {
        ((co_await steps), ...);
        ++count;
    }

    Routine Both(float first, float second)
    {
        std::vector<Routine> routines;
        routines.push_back(CountAfter(first));
        routines.push_back(CountAfter(second));
        return WhenAll(std::move(routines));
    }

    int count = 0;
};

TEST_F(RoutineTest, WaitsEndOnTheFrameThatCompletesThemOnTheirOwnClock)
{
    Routines::Start(CountAfter(0.1F));
    Step(5);
    EXPECT_EQ(count, 0);
    // Five frames fall short of 0.1 seconds; the sixth completes them.
    Step();
    EXPECT_EQ(count, 1);

    Time::SetScale(0);
    const RoutineHandle scaled = Routines::Start(CountAfter(0.1F));
    const RoutineHandle unscaled = Routines::Start(CountAfter(0.1F, Clock::Unscaled));
    StepSeconds(1);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_TRUE(unscaled.HasCompleted());
}

TEST_F(RoutineTest, AHitchMovesTheGameByATenthOfASecondAtMost)
{
    Time::SetScale(2);
    App().Step(5);
    // The limit comes before the scale: 5 seconds are cut to 0.1 and then doubled to 0.2, while
    // RealTime keeps all 5.
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1F);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2F);
    EXPECT_DOUBLE_EQ(Time::RealTime(), 5);
}

TEST_F(RoutineTest, AWaitBegunInAFrameNeverEndsInThatFrame)
{
    Routines::Start(InTurn(NextFrame(), Run([this] { Routines::Start(CountAfter(0)); })));
    Step();
    // The first frame ends NextFrame, starts the wait of zero seconds and lets InTurn count. That
    // new wait adds its own one only in the second frame.
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, TimedRoutinesEndWithDeactivationAndAsyncOnesWithDestruction)
{
    auto& owner = Make<Component>();
    const RoutineHandle timed = owner.StartRoutine(CountAfter(1));
    const RoutineHandle async = owner.StartAsync(CountAfter(1));
    owner.Object().SetActive(false);
    EXPECT_FALSE(timed.IsRunning());
    EXPECT_TRUE(async.IsRunning());

    owner.Object().Destroy();
    StepSeconds(2);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Routines::RunningCount(), 0U);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectGoesNoFurther)
{
    auto& owner = Make<Component>();
    const auto hide = [&owner] { owner.Object().SetActive(false); };
    owner.StartRoutine(InTurn(Run(hide), NextFrame()));
    owner.Object().SetActive(true);
    Step(2);
    owner.StartRoutine(InTurn(NextFrame(), Run(hide)));
    Step(2);
    EXPECT_EQ(count, 0);
}

TEST_F(RoutineTest, AnExceptionUnwindsTheCallersAndIsLoggedOnce)
{
    const RoutineHandle routine = Routines::Start(InTurn(NextFrame(), Run([] { throw std::runtime_error("broken"); })));
    Step(2);
    // The throw leaves Run and then InTurn, whose increment is skipped. Two coroutines unwind, yet
    // one entry is logged.
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(routine.HasCompleted());
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>{"broken"});
}

TEST_F(RoutineTest, WhenAllWaitsForTheSlowestAndTakesItsRoutinesAlongWhenStopped)
{
    const RoutineHandle all = Routines::Start(Both(0.5F, 1));
    StepSeconds(0.9F);
    EXPECT_EQ(count, 1);
    StepSeconds(0.1F);
    EXPECT_TRUE(all.HasCompleted());

    Routines::Start(Both(0.5F, 1)).Stop();
    StepSeconds(2);
    // Two from the first pair, at 0.5 and 1 second. The stopped pair would have made it four.
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, WhoeverAwaitsACancelledRoutineStopsWithIt)
{
    CancellationSource source;
    const RoutineHandle waiter = Routines::Start(InTurn(Completion(source.Add(Routines::Start(CountAfter(1))))));
    source.Cancel();
    StepSeconds(2);
    EXPECT_FALSE(waiter.IsRunning());
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace Engine
