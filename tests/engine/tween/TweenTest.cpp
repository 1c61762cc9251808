/*
 * Checks the values and callbacks of tweens at chosen moments. The tests animate one object, let
 * time pass in frames and compare its position, scale or angle with what the easing gives at that
 * point. The shared count callback shows how often tweens and sequences reported back.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

class TweenTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        object = SceneObject::Create("Moved");
    }

    // Linear, so that the expected values can be read straight off the elapsed share of the
    // duration.
    Tween MoveTo(float y, float duration) { return Tweens::LocalMoveY(*object, y, duration).SetEase(Ease::Linear); }
    float Y() const { return object->LocalPosition().y; }

    // A handle, as one test destroys the object while tweens still refer to it.
    Handle<SceneObject> object;
    int calls = 0;
    Tween::Callback count = [this] { ++calls; };
};

TEST_F(TweenTest, EasesOutQuadAndEndsExactlyWithOneCompletion)
{
    const Tween tween = Tweens::LocalMoveY(*object, 8, 1).OnComplete(count);
    StepSeconds(0.5F);
    // Easing out at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 8 is 6.
    EXPECT_NEAR(Y(), 6, 1e-3);
    StepSeconds(0.5F);
    EXPECT_EQ(Y(), 8);
    EXPECT_FALSE(tween.IsActive());
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OnlyUnscaledAndEmptyOnesEndWhileTimeStandsStill)
{
    Time::SetScale(0);
    MoveTo(1, 0.1F).OnComplete([] { FAIL(); });
    Tweens::DelayedCall(*object, 0.1F, count).Unscaled();
    Sequence(*object).OnComplete(count);
    StepSeconds(1);
    EXPECT_EQ(Y(), 0);
    // One call from the unscaled delay and one from the empty sequence.
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, KilledOrOrphanedTweensNeverCallBackAndCompletedOnesJump)
{
    MoveTo(5, 1).OnComplete(count).Complete();
    EXPECT_EQ(Y(), 5);
    MoveTo(1, 1).OnComplete(count).Kill();
    MoveTo(1, 1).OnComplete(count);
    Tweens::KillAll(*object);
    MoveTo(1, 1).OnComplete(count);
    object->Destroy();
    StepSeconds(2);
    // Only Complete called back; Kill, KillAll and the destroyed object ended theirs silently.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::PlayingCount(), 0U);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEvenWithinOneLongFrame)
{
    float seen = 0;
    Sequence(*object)
        .Append(MoveTo(4, 0.02F))
        .AppendCallback([&] { seen = Y(); })
        .AppendInterval(0.03F)
        .Append(MoveTo(0, 0.1F))
        .Join(Tweens::ScaleX(*object, 3, 0.05F));
    App().Step(0.1);
    EXPECT_EQ(seen, 4);
    // The move and the pause use 0.05 of the 0.1 seconds, so the second move is halfway from 4 to
    // 0. It must take its start when its turn comes: at creation y was still 0.
    EXPECT_NEAR(Y(), 2, 1e-3);
    EXPECT_EQ(object->LocalScale().x, 3);
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackGoesNoFurther)
{
    const Sequence sequence(*object);
    // The callback holds a copy of the handle, which still means the same sequence.
    sequence.AppendCallback([sequence] { sequence.Kill(); }).Append(MoveTo(1, 0.01F)).OnComplete(count);
    Step(2);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, LoopsGoBackAndForthOrStartAfresh)
{
    MoveTo(2, 0.5F).SetLoops(2, LoopType::Yoyo);
    StepSeconds(0.75F);
    EXPECT_NEAR(Y(), 1, 1e-3);
    StepSeconds(0.25F);
    EXPECT_EQ(Y(), 0);

    Sequence(*object).AppendInterval(0.5F).Append(MoveTo(2, 0.5F)).AppendCallback(count).SetLoops(Tween::FOREVER);
    StepSeconds(2.25F);
    EXPECT_EQ(calls, 2);
    // After two rounds of one second, the third is 0.25 seconds into its pause, with the object
    // back at its start.
    EXPECT_EQ(Y(), 0);
}

TEST_F(TweenTest, ATurnTakesTheShortWayUnlessAskedForAllOfIt)
{
    // The short way to 270 degrees is -90, so halfway is -45, read as 315. The full turn passes
    // 135.
    for (const auto& [turn, halfway] : {std::pair{Turn::Shortest, 315.0F}, {Turn::Full, 135.0F}}) {
        object->SetLocalRotation({});
        Tweens::LocalRotate(*object, {0, 0, 270}, 1, turn).SetEase(Ease::Linear);
        StepSeconds(0.5F);
        EXPECT_NEAR(object->LocalEulerAngles().z, halfway, 0.01);
        Tweens::KillAll(*object);
    }
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndSwingsEndAtRest)
{
    Tweens::Path(*object, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(*object, Vector3(0.5F), 1);
    StepSeconds(0.1F);
    EXPECT_TRUE(IsNear(object->LocalScale(), Vector3(1.5F)));
    StepSeconds(0.4F);
    // The path is 3 + 1 = 4 long, so half the time covers 2. Equal time for each leg would already
    // have reached the corner at (3, 0, 0).
    EXPECT_TRUE(IsNear(object->Position(), {2, 0, 0}));
    StepSeconds(0.5F);
    Tweens::ShakeScale(*object, {0.5F, 0.5F, 0}, 0.25F, 20);
    StepSeconds(0.25F);
    EXPECT_TRUE(IsNear(object->Position(), {3, 1, 0}));
    EXPECT_TRUE(IsNear(object->LocalScale(), Vector3(1)));
}

} // namespace
} // namespace Engine
