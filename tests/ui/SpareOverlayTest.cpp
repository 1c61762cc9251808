/*
 * Runs the loading door, the spinner and the tutorial focus through their timetables. The door
 * tests compare notes that carry the time of each callback, while the others look at the objects
 * after a set wait. The waits add up within a test, so the expected times depend on every step
 * before them.
 */
#include "UiTest.h"
#include "ui/loading/Loading.h"
#include "ui/loading/LoadingAnimation.h"
#include "ui/tutorial/TutorialFocusItem.h"

namespace Testing {
namespace {

class DoorTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        door = AddOverlay<LoadingScreen>(App::OverlayKey::LOADING_DOOR).Open();
        door->timeMoveDoor = 0.3F;
        door->timeRotateCircle = 0.2F;
        door->timeClockFillAmount = 0.2F;
        door->timeFading = 0.1F;
        door->timeDelayWaitOnRotateComplete = 0.5F;

        // The start is taken once and copied into each note, so all times count from SetUp, also
        // for a second show in the same test. Tenths are coarse enough to hide the length of a
        // frame.
        const auto noteTenths = [this, start = Time::Now()](std::string name) {
            return [=, this] { events.push_back(name + std::to_string(std::lround((Time::Now() - start) * 10))); };
        };
        door->SetStartShowCallBack(noteTenths("show "))
            .SetOnHideScreenCallBack(noteTenths("hidden "))
            .SetStartHideLoadingCallBack(noteTenths("opening "))
            .SetCompleteLoadingCallBack(noteTenths("done "));
    }

    Handle<LoadingAnimation> door;
};

TEST_F(DoorTest, TheShortFormKeepsItsTimetable)
{
    door->StartShowShortTime();
    StepSeconds(1);
    // After one second the door is shut, with its halves at 0, and the circle, clock and light
    // have finished their turns.
    EXPECT_EQ(door->leftTrs->AnchoredPosition().x, 0);
    EXPECT_NEAR(door->middleCircleTrs->Object().LocalEulerAngles().z, 90, 0.01F);
    EXPECT_EQ(door->clockCircleIm->FillAmount(), 0);
    EXPECT_EQ(door->middleLightIm->Alpha(), 0);

    StepSeconds(1);
    // The door takes its 0.3 seconds each way: "hidden" comes at 0.3, and "done" 0.3 after
    // "opening".
    EXPECT_EQ(events, (Events{"show 0", "hidden 3", "opening 16", "done 19"}));
    EXPECT_FALSE(door->Object().IsActiveSelf());
}

TEST_F(DoorTest, TheLongFormStaysShutUntilItsConditionHolds)
{
    AddButton(stage->screens, "Beneath", {}, ButtonColor::Gold, "Beneath");
    // The condition holds from 3 seconds on, and the door opens some time after that, at 3.7.
    // Nothing can be tapped until then.
    door->SetFuncComplete([start = Time::Now()] { return Time::Now() - start >= 3; }).StartShowLongTime();
    StepSeconds(2);
    EXPECT_TRUE(TappableControls().empty());
    StepSeconds(3);
    EXPECT_EQ(events, (Events{"show 0", "hidden 7", "opening 37", "done 40"}));
    EXPECT_NE(FindTappable("Beneath"), nullptr);
}

TEST_F(DoorTest, ClosingEndsTheLongFormButLetsTheShortOneComplete)
{
    door->StartShowLongTime();
    LoadingScreen::Instance().Close();
    StepSeconds(3);
    // The long form has shut the door but neither opens it nor reports completion after the close.
    EXPECT_EQ(events, (Events{"show 0", "hidden 7"}));

    door->StartShowShortTime();
    door->Close();
    StepSeconds(3);
    // The short show began at 3.0 and takes its usual 1.9 seconds despite the close.
    EXPECT_EQ(events.back(), "done 49");
}

TEST_F(DoorTest, AShowBegunByTheLastOnesCompletionIsSeen)
{
    door->SetCompleteLoadingCallBack([this] { door->Create().StartShowShortTime(); }).StartShowShortTime();
    // The first show is done at 1.9 seconds, so the second is 1.1 seconds old here and still shut.
    // The end of the first must not switch off the door that the second is using.
    StepSeconds(3);
    EXPECT_TRUE(door->Object().IsActiveSelf());
    EXPECT_EQ(door->leftTrs->AnchoredPosition().x, 0);
}

using SpinnerTest = UiTest;

TEST_F(SpinnerTest, ASpinnerClosesItselfOnlyWhenThatOpeningAskedForIt)
{
    AddOverlay<Loading>(App::OverlayKey::SPINNER);
    Loading::Open(true);
    StepSeconds(0.45F);
    EXPECT_NEAR(LoadingItem::Instances().at(0)->rotateGo->Object().LocalEulerAngles().z, 270, 0.1F);
    StepSeconds(4.5F);
    // At 4.95 seconds the spinner is still fully visible; at 5.25 it has closed itself.
    EXPECT_EQ(LoadingItem::Instances().at(0)->group->Alpha(), 1);
    StepSeconds(0.3F);
    EXPECT_TRUE(LoadingItem::Instances().empty());

    Loading::Open(true);
    // The two openings give two spinners, and only the first has asked to close itself. The other
    // stays until Close is called.
    Loading::Open(false);
    EXPECT_EQ(LoadingItem::Instances().size(), 2U);
    StepSeconds(10);
    EXPECT_EQ(LoadingItem::Instances().size(), 1U);
    Loading::Close();
    StepSeconds(0.3F);
    EXPECT_TRUE(LoadingItem::Instances().empty());
}

using TutorialTest = UiTest;

TEST_F(TutorialTest, OnlyWhatLiesInTheHoleCanBeTappedAndTheArrowLoops)
{
    const Button& target = AddButton(stage->screens, "Target", AtCenter({200, -300}), ButtonColor::Gold, "Here");
    // One button lies to the left of the hole, one above and one below, each fully under a
    // blocking panel.
    for (const Vector2& beside : {Vector2(-330, -300), Vector2(200, 300), Vector2(200, -700)}) {
        AddButton(stage->screens, "Other", AtCenter(beside, {300, 160}), ButtonColor::Blue, "No");
    }
    auto& tutorial = AddOverlay<TutorialFocusItem>(App::OverlayKey::TUTORIAL_FOCUS);
    const Vector3 start = target.Object().Position();
    const Vector3 end = start + Vector3(1, 0, 0);
    tutorial.ShowViews(start, {500, 200}, {start, end});
    StepSeconds(0.4F);

    EXPECT_EQ(TappableControls(), std::vector{&target.Object()});
    const FocusItem& focus = *tutorial.focusItem;
    // The hole is 500 by 200 around (200, -300) on a canvas of 1080 by 1920. Above it remain 960 +
    // 200 = 1160 units, to the left 540 - 50 = 490, below 960 - 400 = 560 and to the right 540 -
    // 450 = 90.
    EXPECT_TRUE(IsNear({focus.upTrs->Size(), focus.leftTrs->Size().x}, {500, 1160, 490}, 0.1F));
    EXPECT_TRUE(IsNear({focus.downTrs->Size(), focus.rightTrs->Size().x}, {500, 560, 90}, 0.1F));

    // With two points a loop lasts 2.5 seconds.
    for (int loop = 0; loop < 2; ++loop) {
        StepSeconds(0.5F);
        EXPECT_TRUE(IsNear(tutorial.arrow->Position(), start));
        EXPECT_EQ(tutorial.arrowGroup->Alpha(), 0);
        StepSeconds(0.6F);
        EXPECT_TRUE(IsNear(tutorial.arrow->Position(), end));
        EXPECT_EQ(tutorial.arrowGroup->Alpha(), 1);
        // The three waits make 0.5 + 0.6 + 1.4 = 2.5 seconds, so the second round meets the arrow
        // at the same points of its loop.
        StepSeconds(1.4F);
    }

    tutorial.CloseCompleteStep();
    StepSeconds(1);
    EXPECT_FALSE(tutorial.Object().IsActiveSelf());
}

TEST_F(TutorialTest, AStepShownWhileTheLastOneClosesStays)
{
    auto& tutorial = AddOverlay<TutorialFocusItem>(App::OverlayKey::TUTORIAL_FOCUS);
    tutorial.ShowViews({}, {200, 200}, {});
    StepSeconds(1);
    tutorial.CloseCompleteStep();
    // The closing is still under way at this moment. If it went on to its end, it would switch off
    // the step shown next.
    StepSeconds(0.7F);
    tutorial.ShowViews({}, {200, 200}, {});
    StepSeconds(2);
    EXPECT_TRUE(tutorial.Object().IsActiveSelf());
    EXPECT_EQ(tutorial.textGroup->Alpha(), 1);
}

} // namespace
} // namespace Testing
