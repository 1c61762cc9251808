/*
 * Checks particle effects, trails and lightning, first by their timing and then by the pixels they
 * draw. The timing tests look at when effects play, end and switch off their object. The drawn
 * tests render offscreen through a camera set up by the fixture, and IsLit reads single points
 * back from the captured screen. Time passes only through the step calls, so each expected place
 * or count follows from the number of frames.
 */
#include "engine/core/Random.h"
#include "engine/effects/LightningLine.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/effects/Trail.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

ParticleEffect& AddEffect(ParticleSettings settings)
{
    return SceneObject::Create("Effect").Add<ParticleEffect>(std::move(settings));
}

using ParticleTimingTest = EngineTest;

TEST_F(ParticleTimingTest, FreesItsObjectWithItsLastChildAndLeavesTheGameAloneWhateverTheOutput)
{
    // The settings are filled in before Start, so that each round runs with its own output.
    settings.screenSize = {54, 96};
    for (const Output output : {Output::None, Output::Offscreen}) {
        settings.output = output;
        Start();
        ParticleEffect& effect = AddEffect({.burst = 5, .lifetime = {0.1F, 0.2F}});
        effect.deactivatesWhenDone = true;
        SceneObject& object = effect.Object();
        object.AddChild("Embers").Add<ParticleEffect>(
            ParticleSettings{.rate = 30, .delay = 0.25F, .duration = 0.25F, .lifetime = {0.1F, 0.5F}});

        for (int use = 0; use < 2; ++use) {
            object.SetActive(true);
            // The child can last 0.25 + 0.25 + 0.5 = 1 second, or 60 frames, long after the
            // parent's own 0.2. The object must still be there after 59 frames and gone after 61,
            // on its second use as well.
            Step(59);
            EXPECT_TRUE(object.IsActiveSelf());
            Step(2);
            EXPECT_FALSE(object.IsActiveSelf());
        }
        // The first value of the game's own random sequence is still unused, so the effects drew
        // none of theirs from it.
        EXPECT_EQ(Random::Value(), RandomSource(settings.seed).Value());
    }
}

TEST_F(ParticleTimingTest, AChildTakenAwayNoLongerHoldsItsOldParent)
{
    ParticleEffect& effect = AddEffect({.burst = 1, .lifetime = {0.1F, 0.1F}});
    effect.deactivatesWhenDone = true;
    SceneObject& child = effect.Object().AddChild("Smoke");
    child.Add<ParticleEffect>(ParticleSettings{.burst = 1, .lifetime = {5, 5}});
    // The parent's own particle is gone after 0.1 seconds; only the child's, which lives for 5,
    // keeps the object active.
    StepSeconds(1);
    EXPECT_TRUE(effect.Object().IsActiveSelf());

    child.SetParent(nullptr);
    Step();
    EXPECT_FALSE(effect.Object().IsActiveSelf());
}

TEST_F(ParticleTimingTest, WaitsForPlayWhichAlsoStartsItsChildrenEachOnItsOwnClock)
{
    SceneObject& object = SceneObject::Create("Effect");
    // Inactive while it is put together, so that playsWhenEnabled can be cleared before anything
    // is enabled.
    object.SetActive(false);
    auto& parent = object.Add<ParticleEffect>(ParticleSettings{.burst = 1});
    auto& child = object.AddChild("Child").Add<ParticleEffect>(ParticleSettings{.burst = 1, .clock = Clock::Unscaled});
    parent.playsWhenEnabled = child.playsWhenEnabled = false;
    parent.deactivatesWhenDone = true;
    object.SetActive(true);
    Step(5);
    // An effect that has not played yet does not count as done.
    EXPECT_TRUE(object.IsActiveSelf());

    // With game time stopped, only the child's unscaled clock runs on, so the child ends and the
    // parent does not.
    Time::SetScale(0);
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    StepSeconds(1);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(parent.IsPlaying());
}

// A camera that shows -5 to 5 both ways, on black.
class DrawnEffectTest : public EngineTest {
protected:
    static constexpr int PIXELS = 100;

    DrawnEffectTest()
    {
        settings.output = Output::Offscreen;
        settings.screenSize = Vector2(PIXELS);
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        Make<Camera>().Object().SetPosition({0, 0, -10});
    }

    // Maps -5 to 5 onto 100 columns and, from the top down, 100 rows, then tests the first of the
    // pixel's three channels. The point (0, 0) is column 50 of row 50, so the value at 5050 * 3.
    // Points must lie inside the view, as x = 5 would already be column 100.
    static bool IsLit(Vector2 point)
    {
        const int column = FloorToInt((point.x + 5) / 10 * PIXELS);
        const int row = FloorToInt((5 - point.y) / 10 * PIXELS);
        return Capture::WholeScreen().pixels.at(static_cast<std::size_t>(row * PIXELS + column) * 3) > 64;
    }
};

TEST_F(DrawnEffectTest, LoopEmitsTheSameAtEveryFrameRateUntilItIsStopped)
{
    for (const double rate : {10.0, 144.0}) {
        frameTime = 1 / rate;
        ParticleEffect& effect = AddEffect({.burst = 4, .rate = 20, .duration = 0.3F, .loops = true, .lifetime = 1.5F});
        StepSeconds(1);
        effect.StopEmitting();
        StepSeconds(0.2F);
        // Loops begin at 0, 0.3, 0.6 and 0.9 seconds, which makes four bursts of 4, and a rate of
        // 20 adds 20 in that second. After 1.2 seconds none has reached the age of 1.5.
        EXPECT_EQ(effect.ParticleCount(), 4 * 4 + 20) << rate;
        StepSeconds(1.4F);
        EXPECT_FALSE(effect.IsPlaying());
    }
}

TEST_F(DrawnEffectTest, ParticleFliesFromWhereItsScaledObjectWasAndStaysBehind)
{
    ParticleEffect& effect =
        AddEffect({.burst = 1, .lifetime = 5, .direction = 0, .speed = 2, .gravity = {0, -2}, .size = 0.25F});
    effect.Object().SetPosition({-2, 3, 0});
    effect.Object().SetLocalScale(2);
    Step();
    effect.Object().SetPosition({0, 0, 0});
    Step(59);
    // The scale of 2 doubles speed, gravity and size. After one second the particle has gone from
    // (-2, 3) by 4 to the right and 2 down, to (2, 1), and reaches 0.25 each way.
    EXPECT_TRUE(IsLit({2.15F, 1.15F}));
    EXPECT_FALSE(IsLit({2.35F, 1}));
}

TEST_F(DrawnEffectTest, TrailShowsTheRecentWayButNotTheJumpOfAReusedObject)
{
    auto& trail = Make<Trail>();
    trail.width = 2;
    trail.lifetime = 0.5F;
    const auto moveTo = [&](float x, float y) {
        trail.Object().SetPosition({x, y, 0});
        Step();
    };
    for (int frame = 0; frame <= 60; ++frame) {
        moveTo(-3 + static_cast<float>(frame) / 10, 0);
    }
    // The object moves 0.1 a frame, so the half second that the trail remembers covers 3 units,
    // from x = 3 back to 0.
    EXPECT_TRUE(IsLit({0.3F, 0}));
    EXPECT_FALSE(IsLit({-0.3F, 0}));

    // Switching it off and on must forget the old points, or a band would join (3, 0) to (3, 4)
    // and light (3, 2).
    trail.Object().SetActive(false);
    trail.Object().SetActive(true);
    moveTo(3, 4);
    moveTo(2, 4);
    EXPECT_TRUE(IsLit({2.5F, 4}));
    EXPECT_FALSE(IsLit({3, 2}));
}

TEST_F(DrawnEffectTest, LightningStrikesOnceBetweenWhereItsEndsWere)
{
    SceneObject& shot = SceneObject::Create("Shot");
    shot.SetPosition({-4, 0, 0});
    auto& bolt = Make<LightningLine>();
    bolt.startObject = shot;
    bolt.endOffset = {4, 0, 0};
    bolt.width = 1;
    Step();
    EXPECT_FALSE(IsLit({0, 0}));

    bolt.Trigger();
    // The start moves away after the strike, yet the bolt stays where it was triggered.
    shot.SetPosition({-4, 4, 0});
    StepSeconds(0.1F);
    EXPECT_TRUE(IsLit({-3, 0}));
    StepSeconds(0.1F);
    EXPECT_FALSE(IsLit({-3, 0}));
}

} // namespace
} // namespace Testing
