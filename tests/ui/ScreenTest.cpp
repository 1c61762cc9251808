/*
 * Switches between screens and checks what can be seen, what can be tapped and what the history
 * holds. A normal request first raises the flash cover, swaps the screens behind it and then lifts
 * it; with false as the third argument the screen opens without the flash. The tests step single
 * frames where the moment of the swap matters, and a full second where only the outcome counts.
 */
#include "UiTest.h"
#include "engine/core/Random.h"
#include "ui/animations/UIFadeAnimation.h"
#include "ui/transitions/FlashPanelMediator.h"
#include "ui/views/ScreenData.h"

namespace Testing {
namespace {

struct Home final : UIView<Home> {};

struct Shop final : UIView<Shop> {};

struct Fading final : UIView<Fading> {};

// Never registered, so opening it fails at the lookup until a test adds an entry.
struct Broken final : UIView<Broken> {};

class ScreenTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        const auto build = [](UIView<>& screen) { AddButton(FrameScreen(screen), "Go", {}, ButtonColor::Gold, "Go"); };
        App::RegisterScreen<Home>(build);
        App::RegisterScreen<Shop>(build);
        App::RegisterScreen<Fading>([](Fading& screen) { screen.Object().Add<UIFadeAnimation>(); });
    }

    template <class T>
    void Show()
    {
        T::OpenViewAsync();
        StepSeconds(1);
    }

    static bool IsCovered() { return FlashPanelMediator::Instance().flashIm->Object().IsActiveSelf(); }

    // The screens that can be seen, from the lowest up.
    Events Shown() const
    {
        Events names;
        for (const SceneObject& screen : stage->screens.Object().Children()) {
            // Opacity decides here, not the active flag: a screen that was left stays active with
            // an opacity of 0.
            if (UiGroup::AlphaOf(screen) > 0) {
                names.push_back(screen.Name());
            }
        }
        return names;
    }
};

TEST_F(ScreenTest, SwitchesBehindTheCoverAndKeepsOneInstanceOfEachScreen)
{
    Show<Home>();
    Show<Shop>();
    Home* given = nullptr;
    Home::OpenViewAsync([&](Home& home) { given = &home; });
    // The first frame only raises the cover, with Shop still behind it. The second frame does the
    // swap.
    Step();
    EXPECT_TRUE(IsCovered());
    EXPECT_TRUE(TappableControls().empty());
    EXPECT_EQ(Shown(), Events{"Shop"});
    Step();
    EXPECT_EQ(Shown(), Events{"Home"});

    StepSeconds(1);
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(given, Home::GetView());
    EXPECT_EQ(stage->screens.Object().ChildCount(), 2);
    // Home was made first, yet it has moved to the last place among its siblings and so lies on
    // top.
    EXPECT_EQ(given->Object().SiblingIndex(), 1);
    // The history holds the screens that were left, oldest first. The current opening of Home is
    // not in it.
    EXPECT_EQ(UIView<>::HistoryView(), (std::vector<Handle<UIView<>>>{Home::GetView(), Shop::GetView()}));
    EXPECT_TRUE(Shop::GetView()->Object().IsActiveSelf());
    EXPECT_EQ(FindTappable("Shop/Go"), nullptr);
    EXPECT_NE(FindTappable("Home/Go"), nullptr);
}

TEST_F(ScreenTest, OpeningTheCurrentScreenOnlyCallsBackEvenAfterItWasClosed)
{
    Home::CloseView();
    EXPECT_EQ(Home::GetView(), nullptr);
    Show<Home>();
    Home::CloseView();
    // Closing does not change which screen is current. This request therefore counts as one for
    // the current screen: it calls back, but shows nothing and raises no cover.
    Home::OpenViewAsync([this](Home&) { events.emplace_back("again"); });
    StepSeconds(1);

    EXPECT_EQ(events, Events{"again"});
    EXPECT_EQ(Shown(), Events{});
    EXPECT_TRUE(UIView<>::HistoryView().empty());
    EXPECT_FALSE(IsCovered());
}

TEST_F(ScreenTest, DirectRequestsAreDroppedWhileTheTemplateLoads)
{
    Home::OpenViewAsync([this](Home&) { events.emplace_back("first"); }, true, false);
    // While the first load is pending, further requests for the same screen are dropped with their
    // callbacks, and so is the preload below.
    Home::OpenViewAsync([this](Home&) { events.emplace_back("second"); }, true, false);
    Home::PreloadView([this](Home&) { events.emplace_back("preload"); });
    StepSeconds(1);
    EXPECT_EQ(events, Events{"first"});
    EXPECT_EQ(Shown(), Events{"Home"});
}

TEST_F(ScreenTest, APreloadMakesTheScreenHiddenAndNeverHidesAnOpenOne)
{
    Home::PreloadView();
    StepSeconds(1);
    ASSERT_NE(Home::GetView(), nullptr);
    EXPECT_EQ(Shown(), Events{});
    EXPECT_EQ(UIView<>::CurrentScreen(), nullptr);

    // The preload has already made the screen, so this opening and the next preload both finish
    // within their calls and no step is needed.
    Home::OpenViewAsync({}, true, false);
    Home::PreloadView([this](Home&) { events.emplace_back("ready"); });
    EXPECT_EQ(events, Events{"ready"});
    EXPECT_EQ(Shown(), Events{"Home"});
}

// Asks for its preload in the very frame in which the flash's callback comes, so that the load is still pending then.
struct LatePreloader final : Component {
    // The component has to be made between the two steps of the test, so that it starts in the
    // second one.
    void WhenStarted() override { Home::PreloadView(); }
};

TEST_F(ScreenTest, AScreenAskedForThroughTheFlashWaitsForItsPendingPreload)
{
    Home::OpenViewAsync();
    Step();
    Make<LatePreloader>();
    Step();
    // Proves that the load is still pending, without which the test would not reach the case it is
    // for.
    ASSERT_EQ(Home::GetView(), nullptr);

    StepSeconds(1);
    EXPECT_EQ(Shown(), Events{"Home"});
    // The opening has used the screen from the preload and has not made a second one.
    EXPECT_EQ(stage->screens.Object().ChildCount(), 1);
    EXPECT_FALSE(IsCovered());
}

TEST_F(ScreenTest, AScreenThatCannotBeMadeIsNamedAndLeavesTheCurrentOneWorking)
{
    Show<Home>();
    const auto expectRefusal = [this](const char* line) {
        Show<Broken>();
        EXPECT_EQ(CountLogged(line), 1);
        EXPECT_FALSE(IsCovered());
        EXPECT_EQ(UIView<>::CurrentScreen(), Home::GetView());
        EXPECT_NE(FindTappable("Home/Go"), nullptr);
    };
    expectRefusal("no entry for the view Broken");
    // The entry now exists but its reference leads nowhere, so the failure moves from the lookup
    // to the load.
    UIView<>::ScreenData().screens.push_back({"Broken", UIViewReference("nowhere")});
    expectRefusal("the view Broken could not be loaded");
}

TEST_F(ScreenTest, TheCoverLiftsWhenTheCallbackThrows)
{
    Show<Home>();
    Show<Shop>();
    Home::OpenViewAsync([](Home&) { throw std::runtime_error("no data"); });
    StepSeconds(1);
    // The exception must surface once, and it must not stop the flash before the cover is lifted.
    EXPECT_EQ(TakeExceptions().size(), 1U);
    EXPECT_FALSE(IsCovered());
}

TEST_F(ScreenTest, AScreenLeftWhileItFadesInStaysHidden)
{
    Show<Fading>();
    Show<Home>();
    Fading::OpenViewAsync({}, true, false);
    // Two frames leave the fade unfinished. If it ran on after Home has opened, it would raise the
    // opacity again and both screens would be seen.
    Step(2);
    Home::OpenViewAsync({}, true, false);
    StepSeconds(1);
    EXPECT_EQ(Shown(), Events{"Home"});
}

TEST_F(ScreenTest, HistoryIsWalkedBackAndAReplacedReturnStillClosesTheScreenItLeft)
{
    Show<Home>();
    UIView<>::OpenScreenByTypeAsync(typeid(Shop));
    StepSeconds(1);
    UIView<>::OpenPrevious();
    // Going back takes effect within the call and takes Home out of the history.
    EXPECT_EQ(Shown(), Events{"Home"});
    EXPECT_TRUE(UIView<>::HistoryView().empty());

    Show<Shop>();
    UIView<>::ShowLast(true);
    EXPECT_EQ(UIView<>::CurrentScreen(), Home::GetView());
    // This way back runs behind the cover: Home is already current while Shop can still be seen.
    // The next opening replaces it before the swap, and Shop has to be closed all the same.
    EXPECT_EQ(Shown(), Events{"Shop"});
    Show<Fading>();
    EXPECT_EQ(Shown(), Events{"Fading"});
}

TEST_F(ScreenTest, RapidSwitchesPausedOrNotEndOnTheLastScreenWithNoCover)
{
    // The fixed seed gives the same requests in each run, so a failing round can be repeated.
    RandomSource dice(7);
    for (int round = 0; round < 40; ++round) {
        // Even rounds run with the time scale at 0, odd ones at 1.
        Time::SetScale(static_cast<float>(round % 2));
        std::string last;
        for (int requests = dice.Range(1, 6); requests > 0; --requests) {
            const bool isHome = dice.Range(0, 2) == 0;
            isHome ? Home::OpenViewAsync() : Shop::OpenViewAsync();
            last = isHome ? "Home" : "Shop";
            // The number of frames can be 0, which puts two requests into the same frame.
            Step(dice.Range(0, 6));
        }
        StepSeconds(0.5F);
        ASSERT_EQ(Shown(), Events{last}) << "round " << round;
        ASSERT_FALSE(IsCovered()) << "round " << round;
    }
}

} // namespace
} // namespace Testing
