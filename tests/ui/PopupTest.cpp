/*
 * Opens and closes popups and checks which controls can be tapped, which popups are listed as
 * active and which callbacks arrive. The popup tests share a screen button that lies beneath
 * everything, so a popup that fails to block taps shows up at once. The second fixture drives the
 * animations on their own, without a popup around them.
 */
#include "UiTest.h"
#include "ui/animations/UIFadeAnimation.h"
#include "ui/animations/UIMoveAnimation.h"
#include "ui/animations/UIScaleAnimation.h"
#include "ui/animations/UIWithVarniAnimation.h"
#include "ui/views/UIPopup.h"

namespace Testing {
namespace {

struct Question final : UIPopup<Question> {};

struct Answer final : UIPopup<Answer> {};

// Not registered in SetUp, so a test can ask for a popup without an entry or register it with a
// bare layout.
struct Plain final : UIPopup<Plain> {};

using Popups = std::vector<Handle<UIPopup<>>>;

class PopupTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        const auto build = [](UIPopup<>& popup) { AddButton(FramePopup(popup), "Ok", {}, ButtonColor::Green, "Ok"); };
        App::RegisterPopup<Question>(build);
        App::RegisterPopup<Answer>(build);
        Build([](LayoutRect& root) { AddButton(root, "Beneath", AtTop({0, -200}), ButtonColor::Gold, "Beneath"); });
    }

    template <class T>
    T& Show()
    {
        T::OpenViewAsync();
        // Half a second covers both the load and the opening animation, also with the time scale
        // at 0.
        StepSeconds(0.5F);
        return *Handle<T>(T::GetView());
    }
};

TEST_F(PopupTest, AnOpenPopupKeepsTapsFromWhatIsUnderItAndAClosedOneTakesNoneEvenWhilePaused)
{
    Time::SetScale(0);
    Question& popup = Show<Question>();
    EXPECT_EQ(TappableControls(), std::vector{FindTappable("Question/Ok")});

    popup.OnClose(Note("closed"));
    // Taps stop in the same call that starts the closing, but the popup counts as on until its
    // animation has ended. The callback and the log line also wait for that end.
    EXPECT_EQ(FindTappable("Ok"), nullptr);
    EXPECT_TRUE(UIPopup<>::IsPopupOn());

    StepSeconds(0.5F);
    EXPECT_EQ(events, Events{"closed"});
    EXPECT_EQ(CountLogged("Close View: Question"), 1);
    EXPECT_FALSE(UIPopup<>::IsPopupOn());
    EXPECT_EQ(popup.canvasGroup->Alpha(), 0);
    EXPECT_EQ(TappableControls(), std::vector{FindTappable("Beneath")});
}

TEST_F(PopupTest, TheLatestOpeningIsOnTopWhileTheListKeepsItsOrder)
{
    Question& first = Show<Question>();
    Answer& second = Show<Answer>();
    EXPECT_EQ(FindTappable("Question/Ok"), nullptr);
    Show<Question>();
    EXPECT_NE(FindTappable("Question/Ok"), nullptr);
    // Opening Question again raises it above Answer on the screen, but its place in the list stays
    // that of its first opening.
    EXPECT_EQ(UIPopup<>::ActivePopups(), (Popups{first, second}));

    UIPopup<>::CloseAllPopup();
    StepSeconds(0.5F);
    EXPECT_FALSE(UIPopup<>::IsPopupOn());
}

TEST_F(PopupTest, APopupReopenedWhileItClosesOrFromItsCloseCallbackStaysOpen)
{
    Question& popup = Show<Question>();
    popup.OnClose(Note("closed"));
    // Five frames leave the closing animation unfinished. The new opening cancels it, so neither
    // the callback nor the log line may come.
    Step(5);
    Show<Question>();
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(CountLogged("Close View"), 0);
    EXPECT_EQ(UIPopup<>::ActivePopups(), Popups{popup});

    // The callback runs while the popup is being closed. The opening it asks for has to win, and
    // the popup may be listed only once.
    popup.OnClose([] { Question::OpenViewAsync(); });
    StepSeconds(1);
    EXPECT_EQ(UIPopup<>::ActivePopups(), Popups{popup});
    EXPECT_NE(FindTappable("Question/Ok"), nullptr);
}

TEST_F(PopupTest, ASecondRequestDuringTheFirstLoadIsDroppedAndAnUnlistedPopupIsNamed)
{
    Question::OpenViewAsync([this](Question&) { events.emplace_back("first"); });
    // The first load is still pending, so this request is lost together with its callback; it is
    // not queued.
    Question::OpenViewAsync([this](Question&) { events.emplace_back("second"); });
    Plain::OpenViewAsync([this](Plain&) { events.emplace_back("unlisted"); });
    StepSeconds(0.5F);
    EXPECT_EQ(events, Events{"first"});
    EXPECT_EQ(CountLogged("no entry for the view Plain"), 1);
}

TEST_F(PopupTest, WithTheDefaultAnimationAClosedPopupStillShowsButTakesNoTaps)
{
    // Without FramePopup the popup has no animation of its own that could fade it out. Its opacity
    // stays at 1 after closing, so the taps have to be blocked by other means.
    App::RegisterPopup<Plain>([](Plain& popup) { AddButton(popup, "Ok", {}, ButtonColor::Green, "Ok"); });
    Plain& popup = Show<Plain>();
    popup.Close();
    Step();
    EXPECT_FALSE(UIPopup<>::IsPopupOn());
    EXPECT_EQ(popup.canvasGroup->Alpha(), 1);
    EXPECT_EQ(FindTappable("Plain/Ok"), nullptr);
    Show<Plain>();
    EXPECT_NE(FindTappable("Plain/Ok"), nullptr);
}

class ViewAnimationTest : public UiTest {
protected:
    template <class T>
    T& MakeAnimation()
    {
        T& animation = AddBox(stage->popups, "View").Add<T>();
        // Kinds that do not derive from UIBaseAnimation get no content box; the clip kind moves
        // things through its clips instead.
        if constexpr (std::derived_from<T, UIBaseAnimation>) {
            animation.content = AddBox(animation, "Content");
        }
        animation.SetStartCompleteCallback(Note("opened")).SetReverseCompleteCallBack(Note("closed"));
        return animation;
    }
};

TEST_F(ViewAnimationTest, TheScaleKindOvershootsAndPlaysWhilePausedAndTheFadeKindWaits)
{
    Time::SetScale(0);
    auto& scale = MakeAnimation<UIScaleAnimation>();
    auto& fade = MakeAnimation<UIFadeAnimation>();
    const auto size = [&] { return scale.content->Object().LocalScale().x; };
    scale.OnStart();
    fade.OnStart();
    EXPECT_FLOAT_EQ(size(), 0.7F);
    StepSeconds(0.2F);
    // The size goes from 0.7 past its goal to 1.05 at 0.2 seconds and settles at 1 by 0.3.
    EXPECT_NEAR(size(), 1.05F, 1e-3F);
    StepSeconds(0.1F);
    EXPECT_FLOAT_EQ(size(), 1);
    // A single note shows that the fade has not completed: it follows the scaled time, which
    // stands still.
    EXPECT_EQ(events, Events{"opened"});

    scale.OnReverse();
    StepSeconds(0.3F);
    EXPECT_FLOAT_EQ(size(), 0.8F);
    EXPECT_EQ(fade.canvasGroup->Alpha(), 0);

    Time::SetScale(1);
    StepSeconds(0.25F);
    EXPECT_EQ(fade.canvasGroup->Alpha(), 1);
}

TEST_F(ViewAnimationTest, TheMoveKindKeepsToItsAxisAndCallsBackOnlyOnce)
{
    auto& move = MakeAnimation<UIMoveAnimation>();
    move.moveType = MoveType::MoveX;
    move.content->SetAnchoredY(40);
    move.OnStart();
    StepSeconds(0.2F);
    // The content has gone 10 units past its goal at this point, as the scale kind does.
    EXPECT_NEAR(move.content->AnchoredPosition().x, -10, 0.01F);
    StepSeconds(0.1F);
    // The second reverse starts from the closed state and must not report "closed" again.
    for (int i = 0; i < 2; ++i) {
        move.OnReverse();
        StepSeconds(0.3F);
    }
    EXPECT_EQ(move.content->AnchoredPosition(), Vector2(300, 40));
    EXPECT_EQ(move.canvasGroup->Alpha(), 0);
    EXPECT_EQ(events, (Events{"opened", "closed"}));
}

TEST_F(ViewAnimationTest, TheClipKindCompletesOnlyThroughItsClipsEvent)
{
    auto& clips = MakeAnimation<UIWithVarniAnimation>();
    // The event inside the clip is what reports completion. "Out" has no such event, so reversing
    // ends without a callback however long the test waits.
    clips.anim->AddClip(clips.openAnim = "In").Event(0.2F, [&] { clips.animCallBack->OnCompleteAnimation(); });
    clips.anim->AddClip(clips.reverseAnim = "Out").HoldUntil(0.2F);
    EXPECT_EQ(clips.GetListAnimation(), (Events{"In", "Out"}));

    // Stopping at once keeps the clip from reaching its event at 0.2 seconds.
    clips.OnStart().OnStop();
    StepSeconds(1);
    clips.OnReverse();
    StepSeconds(1);
    EXPECT_EQ(events, Events{});
    clips.OnStart();
    StepSeconds(1);
    EXPECT_EQ(events, Events{"opened"});
}

} // namespace
} // namespace Testing
