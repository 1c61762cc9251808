/*
 * Drives the flash panel and the material transition through stepped frames, and checks when their
 * callbacks run and what the cover shows meanwhile. Most callbacks come from Note, which appends a
 * name to the fixture's events, so comparing that list proves both the order and the absence of
 * calls. A cover runs its first callback, waits for its condition, and then uncovers.
 */
#include "UiTest.h"
#include "ui/transitions/FlashPanelMediator.h"
#include "ui/transitions/UITransition.h"

namespace Testing {
namespace {

using TransitionTest = UiTest;

TEST_F(TransitionTest, ANewFlashReplacesTheOneThatHasNotCalledBackAndWaitsForItsOwnCondition)
{
    bool isReady = false;
    FlashPanelMediator::OpenWithPredicate([] { return true; }, Note("old"), Note("old done"));
    Step();
    const auto& flash = FlashPanelMediator::OpenWithPredicate([&] { return isReady; }, Note("new"), Note("new done"));
    StepSeconds(2);
    // The old flash had a frame to itself, yet neither of its callbacks may appear, and "new done"
    // has to wait for isReady.
    EXPECT_EQ(events, Events{"new"});
    EXPECT_EQ(flash.flashIm->material->GetFloat(PropertyId::Progress), 0);

    isReady = true;
    StepSeconds(flash.timeFadeIn / 2);
    EXPECT_NEAR(flash.flashIm->material->GetFloat(PropertyId::Progress), 0.5F, 0.06F);
    StepSeconds(flash.timeFadeIn);
    EXPECT_EQ(events, (Events{"new", "new done"}));
    EXPECT_FALSE(flash.IsRunning());
}

TEST_F(TransitionTest, AFlashAskedForUnderTheCoverKeepsTheCoverUp)
{
    // The inner flash opens from the outer one's first callback with a condition that never holds,
    // so the cover must outlast the outer flash's own condition.
    const auto& flash = FlashPanelMediator::OpenWithPredicate(
        [] { return true; }, [] { FlashPanelMediator::OpenWithPredicate([] { return false; }); });
    StepSeconds(2);
    EXPECT_TRUE(flash.flashIm->Object().IsActiveSelf());
}

TEST_F(TransitionTest, WithoutTheFlashBothCallbacksComeAFrameLaterAndNothingShows)
{
    FlashPanelMediator& flash = FlashPanelMediator::Instance();
    flash.isUseFlash = false;
    FlashPanelMediator::OpenWithPredicate([] { return true; }, Note("switch"), Note("done"));
    EXPECT_EQ(events, Events{});
    EXPECT_FALSE(flash.flashIm->Object().IsActiveSelf());
    Step();
    EXPECT_EQ(events, (Events{"switch", "done"}));
}

TEST_F(TransitionTest, TheMaterialTransitionCoversWaitsAndUncoversOnASquaredCurve)
{
    auto& transition = Make<UITransition>();
    transition.rawIm = transition.Object().AddChild("Cover");
    transition.material = Material::Create();
    transition.transitionDuration = 1;
    const auto progress = [&] { return transition.material->GetFloat(PropertyId::Progress); };

    bool isLoaded = false;
    transition.Transition(Note("load"), [&] { return isLoaded; });
    // Both curve checks fall at half of the one-second duration: covering reads 1 - 0.5² = 0.75,
    // and uncovering reads 0.5² = 0.25.
    Step(29);
    EXPECT_NEAR(progress(), 0.75F, 1e-3F);
    StepSeconds(2);
    EXPECT_EQ(events, Events{"load"});
    EXPECT_EQ(progress(), 0);

    isLoaded = true;
    Step(30);
    EXPECT_NEAR(progress(), 0.25F, 1e-3F);
    StepSeconds(1);
    EXPECT_FALSE(transition.rawIm->IsActiveSelf());
}

} // namespace
} // namespace Testing
