/*
 * Tests the helpers that run code later and the controller that sets the time scale. Executors
 * runs routines and can stop those it recorded, GameExtension makes delayed calls, and
 * TimeController pauses, resumes and speeds up the battle. They meet in the scale, since a delayed
 * call does not advance while the battle is paused.
 */
#include "foundation/helpers/GameExtension.h"
#include "foundation/time/Executors.h"
#include "foundation/time/TimeController.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using TimeServicesTest = Testing::EngineTest;

// Counts the frames it lives through and never ends by itself, so a count that stands still means
// it was stopped.
Routine IECount(int* frames)
{
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

TEST_F(TimeServicesTest, OnlyARecordedRoutineCanBeStopped)
{
    int recorded = 0;
    int unrecorded = 0;
    const RoutineHandle stoppable = Executors::RunCoroutineWithReturn(IECount(&recorded));
    // Started past the recording call, so the executor has no note of it and must leave it
    // running.
    const RoutineHandle foreign = Executors::Instance().StartRoutine(IECount(&unrecorded));
    Step(2);

    Executors::StopIEnumerator(stoppable);
    Executors::StopIEnumerator(stoppable);
    Executors::StopIEnumerator(foreign);
    Executors::StopIEnumerator({});
    Step(3);

    // The recorded routine ran for the first 2 frames only, the other for 2 + 3.
    EXPECT_EQ(recorded, 2);
    EXPECT_EQ(unrecorded, 5);
}

TEST_F(TimeServicesTest, ADelayedCallWaitsThroughAPauseAndOutlivesTheScene)
{
    bool hasFired = false;
    TimeController::Instance().PauseBattle();
    GameExtension::TimeOut(2, [&] { hasFired = true; });
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Load("Next");
    // Five seconds at a standstill use up nothing of the delay. After resuming, 1.9 seconds are
    // too few and 2.1 are enough.
    StepSeconds(5);

    TimeController::Instance().ContinueBattle();
    StepSeconds(1.9F);
    EXPECT_FALSE(hasFired);
    StepSeconds(0.2F);
    EXPECT_TRUE(hasFired);
}

TEST_F(TimeServicesTest, CallsWithoutADelayComeInTheNextFrame)
{
    int calls = 0;
    GameExtension::TimeOut(0, [&] { ++calls; });
    GameExtension::WaitNewFrame([&] { ++calls; });
    // An empty function is accepted and adds no call.
    GameExtension::WaitNewFrame({});
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(TimeServicesTest, TheGameSpeedCountsOnlyInARunningBattle)
{
    TimeController::SetGameSpeed(2);
    // The speed is only remembered here; it becomes the scale when the battle runs and goes back
    // to 1 when there is none.
    EXPECT_EQ(Time::Scale(), 1);
    TimeController::Instance().ContinueBattle();
    EXPECT_EQ(Time::Scale(), 2);
    TimeController::Instance().NoBattleTime();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace Games::Scripts
