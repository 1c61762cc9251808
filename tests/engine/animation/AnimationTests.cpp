/*
 * Checks keyframe curves, the player of single clips and the state machine that blends between
 * clips. Time moves only when a test steps it, so poses and events can be checked at exact
 * moments. The state machine tests share a rig whose resting pose matters: whatever a state does
 * not animate has to return to it. Each state of the rig moves different properties, and this is
 * what makes that return visible.
 */
#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

TEST(KeyframesTest, EasesBetweenKeysJumpsAtEqualTimesAndHoldsBeyondTheEnds)
{
    // The ease of a key shapes the stretch that leads up to it: at 2.5 InQuad gives 0.25, so 20 +
    // 0.25 * 20 = 25. Of the two keys at time 3 the later one wins from that moment on.
    const Curve curve{{1, 10}, {2, 20}, {3, 40, Ease::InQuad}, {3, 0}};
    const std::pair<float, float> cases[] = {{0, 10}, {1.5F, 15}, {2.5F, 25}, {3, 0}, {9, 0}};
    for (const auto& [time, value] : cases) {
        EXPECT_FLOAT_EQ(curve.At(time), value) << time;
    }
}

using ClipPlayerTest = EngineTest;

TEST_F(ClipPlayerTest, RaisesItsEndEventOnceOnItsOwnClockUnlessStopped)
{
    auto& player = Make<ClipPlayer>();
    player.clock = Clock::Unscaled;
    int ends = 0;
    player.AddClip("Open").Scale(player.Object(), {{0, 0}, {0.5F, 2}}).Event(0.5F, [&ends] { ++ends; });
    // Scaled time stands still from here on, so the clip can advance only by its own unscaled
    // clock.
    Time::SetScale(0);

    player.Play("Open");
    // Play applies the first pose at once, before any frame has passed.
    EXPECT_EQ(player.Object().LocalScale(), Vector3(0));
    // The event at 0.5 seconds falls on the 30th frame, so 29 frames must not raise it.
    Step(29);
    EXPECT_EQ(ends, 0);
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player.Object().LocalScale(), Vector3(2));

    player.Play("Open");
    Step(15);
    // Stopped halfway, the clip keeps the pose it had reached, a scale of 1, and its end event
    // stays unraised.
    player.Stop();
    Step(60);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(IsNear(player.Object().LocalScale(), Vector3(1)));
    EXPECT_THROW(player.Play("Close"), std::logic_error);
}

TEST_F(ClipPlayerTest, LoopRaisesEveryEventOfEveryPassHoweverLongTheFrame)
{
    // One frame spans two and a half passes of 0.04 seconds. The events fall at 0, 0.03, 0.04,
    // 0.07 and 0.08, which gives "ababa". They are added out of order to show that their times
    // decide, not the order of the calls.
    frameTime = 0.1;
    auto& player = Make<ClipPlayer>();
    std::string raised;
    player.AddClip("Tick", Playback::Loop)
        .Event(0.03F, [&raised] { raised += 'b'; })
        .Event(0, [&raised] { raised += 'a'; })
        .HoldUntil(0.04F);
    player.Play("Tick");
    Step();
    EXPECT_EQ(raised, "ababa");
}

TEST_F(ClipPlayerTest, EventThatStartsAnotherClipEndsItsOwn)
{
    auto& player = Make<ClipPlayer>();
    std::string raised;
    // Both events are due at time 0. The first one switches clips, so the second must not be
    // raised any more.
    player.AddClip("First").Event(0, [&player] { player.Play("Second"); }).Event(0, [&raised] { raised += "late"; });
    player.AddClip("Second").Event(0.1F, [&raised] { raised += "second"; });
    player.Play("First");
    StepSeconds(1);
    EXPECT_EQ(raised, "second");
}

// A body that rests at (1, 0), with a picture.
class StateMachineTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject& root = SceneObject::Create("Rig");
        // The rig is built while inactive, so that the machine starts only when its states, its
        // default state and the body's resting position are all in place.
        root.SetActive(false);
        body = root.AddChild("Body");
        picture = body->Add<SpriteRenderer>();
        machine = root.Add<AnimationStateMachine>();
        machine->defaultState = "Idle";
        machine->AddState("Idle", Playback::Loop).Rotation(*body, Curve::Constant(-10));
        machine->AddState("Move", Playback::Loop).PositionY(*body, Curve::Ramp(0, 1));
        machine->AddState("Die")
            .Position(*body, Keyframes<Vector3>::Constant({5, 2, 0}))
            .Rotation(*body, Curve::Constant(30))
            .Alpha(*picture, {{0, 1}, {0.4F, 0}});
        body->SetLocalPosition({1, 0, 0});
        root.SetActive(true);
    }

    Handle<SceneObject> body;
    Handle<SpriteRenderer> picture;
    Handle<AnimationStateMachine> machine;
};

TEST_F(StateMachineTest, CrossFadeBlendsFromThePoseOfTheMomentAndReturnsWhatTheNewStateLeavesAlone)
{
    machine->CrossFade("Die", 0.2F);
    StepSeconds(0.1F);
    // Halfway through the fade from (1, 0) to (5, 2). The rotation is halfway too, from -10 to 30
    // degrees.
    EXPECT_TRUE(IsNear(body->LocalPosition(), {3, 1, 0}));
    EXPECT_NEAR(body->LocalEulerAngles().z, 10, 0.1F);

    machine->CrossFade("Move", 0.2F);
    // The new fade starts from the blended pose, so nothing jumps at the switch.
    EXPECT_TRUE(IsNear(body->LocalPosition(), {3, 1, 0}));
    StepSeconds(0.1F);
    // Half of the way again: x goes from 3 back to the resting 1, and y is the mean of 1 and the
    // 0.1 that "Move" has reached by now.
    EXPECT_TRUE(IsNear(body->LocalPosition(), {2, 0.55F, 0}));
    StepSeconds(0.4F);
    EXPECT_TRUE(IsNear(body->LocalPosition(), {1, 0.5F, 0}));
    // "Move" animates neither rotation nor alpha, so both are back at their resting values.
    EXPECT_EQ(body->LocalRotation(), Quaternion{});
    EXPECT_EQ(picture->color.a, 1);
}

TEST_F(StateMachineTest, EnteringTheSameStateRestartsItUnlessItLoops)
{
    machine->Play("Move");
    StepSeconds(0.5F);
    // A looping state that is entered again runs on. A restart would put y back to 0.
    machine->CrossFade("Move", 0);
    EXPECT_NEAR(body->LocalPosition().y, 0.5F, 1e-3F);

    machine->Play("Die");
    EXPECT_EQ(machine->CurrentClipLength(), 0.4F);
    StepSeconds(1);
    EXPECT_EQ(picture->color.a, 0);
    // This state does not loop, so it starts over and the faded picture is opaque again at once.
    machine->CrossFade("Die", 0);
    EXPECT_EQ(picture->color.a, 1);
}

TEST_F(StateMachineTest, ReusedObjectStartsAfreshInItsDefaultState)
{
    machine->CrossFade("Die", 0.2F);
    StepSeconds(0.5F);
    // The speed must not survive the reuse either. If it did, "Move" at the end of this test would
    // stand still.
    machine->SetSpeed(0);
    machine->Object().SetActive(false);
    EXPECT_FALSE(machine->CurrentClipLength());
    machine->Object().SetActive(true);

    EXPECT_EQ(machine->CurrentState(), "Idle");
    EXPECT_EQ(body->LocalPosition(), Vector3(1, 0, 0));
    // The -10 degrees of "Idle" read back as 350.
    EXPECT_NEAR(body->LocalEulerAngles().z, 350, 0.1F);
    EXPECT_EQ(picture->color.a, 1);

    machine->Play("Move");
    StepSeconds(0.5F);
    EXPECT_NEAR(body->LocalPosition().y, 0.5F, 1e-3F);
}

TEST_F(StateMachineTest, SpriteFramesLoopAndChangeAtOnceInACrossFade)
{
    const std::vector<Sprite> frames{Sprite("field/slime-walk-1"), Sprite("field/slime-walk-2")};
    machine->AddState("Walk", Playback::Loop).Frames(*picture, frames, 4);
    machine->CrossFade("Walk", 0.2F);
    // At four frames a second each sprite lasts 0.25 seconds. The first check comes one step into
    // the fade, which shows that sprites switch at once where other values blend. The third finds
    // the loop back at the first sprite.
    for (const std::size_t frame : {0U, 1U, 0U}) {
        Step();
        EXPECT_EQ(picture->sprite, frames[frame]);
        StepSeconds(0.25F);
    }
}

TEST_F(StateMachineTest, PlaysOnWhenAnAnimatedPartIsDestroyed)
{
    machine->CrossFade("Die", 0.2F);
    // The alpha track of "Die" has lost its target, but the position track must still finish its
    // fade.
    picture->Destroy();
    StepSeconds(0.3F);
    EXPECT_TRUE(IsNear(body->LocalPosition(), {5, 2, 0}));
}

} // namespace
} // namespace Testing
