/*
 * Exercises the buttons, groups, sliding parts and effects of the interface through simulated
 * presses and stepped time. A test builds its widgets on the fixture's stage or as separate
 * objects, acts on them, and then reads scale, position, sprite or the fixture's events list. Time
 * moves only as the tests step it, so the waits are chosen to land during or after an animation.
 */
#include "UiTest.h"
#include "foundation/sound/AudioManager.h"
#include "ui/buttons/ButtonEffect.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomHoldButton.h"
#include "ui/buttons/ScaleUnitAnimation.h"
#include "ui/effects/UIEffect.h"
#include "ui/overlays/EventSystemEvents.h"
#include "ui/selection/CustomButtonGroup.h"
#include "ui/selection/UIManager.h"

namespace Testing {
namespace {

using WidgetTest = UiTest;

float ScaleOf(const Component& part)
{
    return part.Object().LocalScale().x;
}

TEST_F(WidgetTest, AButtonClicksAndDipsWhilePausedAndSpringsBackEvenIfSwitchedOffMeanwhile)
{
    auto& audio = Make<AudioManager>();
    audio.maxSource = 1;
    // With the time scale at 0, the dip checked below can only come from unscaled time.
    Time::SetScale(0);
    Button& button = AddButton(stage->screens, "Go", {}, ButtonColor::Gold, "Go");
    button.onClick.AddListener(Note("click"));

    // A press on a disabled button must neither dip it nor play a sound; the missing AudioSource
    // child shows that no sound was started.
    button.SetInteractable(false);
    EXPECT_EQ(button.Background()->sprite.Key(), "menu/button-grey");
    Press(*this, ScreenPoint(button.Object()));
    StepSeconds(0.2F);
    EXPECT_EQ(ScaleOf(button), 1);
    EXPECT_EQ(audio.Object().FindInChildren<AudioSource>(), nullptr);
    Release(*this);

    button.SetInteractable(true);
    EXPECT_EQ(button.Background()->sprite.Key(), "menu/button-gold");
    Press(*this, ScreenPoint(button.Object()));
    StepSeconds(0.2F);
    EXPECT_LT(ScaleOf(button), 0.96F);
    EXPECT_NE(audio.Object().FindInChildren<AudioSource>(), nullptr);

    // The button is disabled while it is still held down. The release must then bring the scale
    // back to exactly 1 without counting as a click, so events stays empty.
    button.SetInteractable(false);
    Release(*this);
    StepSeconds(0.2F);
    EXPECT_EQ(ScaleOf(button), 1);
    EXPECT_EQ(events, Events{});
}

TEST_F(WidgetTest, AHeldTapCountsAtTheVeryEdgeOfAWideButtonAndBesideALowOne)
{
    Button& button = AddButton(stage->screens, "Go", Sized(900, 80), ButtonColor::Gold, "Go");
    button.onClick.AddListener(Note("click"));
    // The button reaches 450 to the side and 40 up or down from its centre, so this point lies 2
    // inside the side edge and 19 beyond the low edge. While it is held the button dips: at a
    // scale of 0.96 its side would be at 432, short of 448, and the click must count all the same.
    Press(*this, ScreenPoint(button.Object()) + Vector2(448, 59));
    StepSeconds(0.3F);
    Release(*this);
    EXPECT_EQ(events, Events{"click"});
}

TEST_F(WidgetTest, AHoldButtonFiresOnceForATapAndOnlyItsRepeatsForAHold)
{
    struct Case {
        float heldFor;
        bool isInteractable;
        std::size_t fires;
    };

    auto& hold = AddBox(stage->screens, "Hold", Sized(200, 200)).Add<CustomHoldButton>();
    hold.OnClick().AddListener(Note("fire"));
    // A tap of 0.1 s fires once. A hold of 0.6 s fires twice through its repeats, and the release
    // must not add a third. The same hold on a disabled button fires nothing.
    for (const Case& press : {Case{0.1F, true, 1}, Case{0.6F, true, 2}, Case{0.6F, false, 0}}) {
        events.clear();
        hold.SetIsInteractable(press.isInteractable);
        Press(*this, ScreenPoint(hold.Object()));
        StepSeconds(press.heldFor);
        Release(*this);
        // The extra second lets a repeat that wrongly outlives the release show up in the count.
        StepSeconds(1);
        EXPECT_EQ(events.size(), press.fires) << "held for " << press.heldFor;
    }
}

TEST_F(WidgetTest, BouncesAreMeasuredFromTheAuthoredScale)
{
    Handle<ScaleUnitAnimation> popIn;
    Handle<ButtonEffect> effect;
    // The scales are set inside Build, before the objects wake, so 2 and 3 are what the components
    // find as their resting scales.
    Build([&](LayoutRect& root) {
        popIn = AddBox(root, "Pop", AtCenter({0, 500}, {100, 100})).Add<ScaleUnitAnimation>();
        popIn->isUseScaleOnEnable = true;
        popIn->Object().SetLocalScale(2);
        effect = AddBox(root, "Effect", Sized(100, 100)).Add<ButtonEffect>();
        effect->Object().SetLocalScale(3);
    });
    Press(*this, ScreenPoint(effect->Object()));
    Step(10);
    // Both bounces peak 0.1 above the resting scale, whatever that scale is: 2 becomes 2.1 and 3
    // becomes 3.1. The two peaks are read one frame apart, and both parts must then settle on
    // exactly the scale they were given.
    EXPECT_NEAR(ScaleOf(*popIn), 2.1F, 1e-3F);
    Step();
    EXPECT_NEAR(ScaleOf(*effect), 3.1F, 1e-3F);
    StepSeconds(0.2F);
    EXPECT_EQ(ScaleOf(*popIn), 2);
    EXPECT_EQ(ScaleOf(*effect), 3);
}

TEST_F(WidgetTest, TheButtonWrapperShowsOneOfItsTwoObjectsAndClicksEitherWay)
{
    auto& wrapper = AddButton(stage->screens, "Go", {}, ButtonColor::Gold, "Go").Object().Add<CustomButton>();
    wrapper.onClick.AddListener(Note("click"));
    wrapper.isUseButtonChangeActiveObject = true;
    ButtonChangeActiveObject& objects = wrapper.btnChangeActiveObject;
    objects.showInActiveGo = wrapper.Object().AddChild("On");
    objects.hideInActiveGo = wrapper.Object().AddChild("Off");

    // The active state only swaps which child is shown. A tap clicks in both states, which makes
    // two events in all.
    for (const bool isActive : {true, false}) {
        wrapper.SetIsActive(isActive);
        EXPECT_EQ(objects.showInActiveGo->IsActiveSelf(), isActive);
        EXPECT_EQ(objects.hideInActiveGo->IsActiveSelf(), !isActive);
        Tap(*this, wrapper);
    }
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(WidgetTest, AGroupSelectsTheTappedButtonAloneAndTheTabSwitcherShowsOneView)
{
    RowLayout& row = AddRow(stage->screens, "Tabs", {}, 40);
    auto& switcher = Make<UIManager>();
    for (int i = 0; i < 3; ++i) {
        switcher.tabs.push_back({AddToggle(row, "Tab", {}), SceneObject::Create("View")});
    }
    auto& group = row.Object().Add<CustomButtonGroup>();
    group.AddListener([this](int index) { events.push_back(std::to_string(index)); });
    // Checks every button of the group, so a second one left on fails as surely as the wrong one.
    const auto expectSelected = [&](std::size_t selected) {
        for (std::size_t i = 0; i < group.buttons.size(); ++i) {
            EXPECT_EQ(group.buttons[i]->btn->Background()->sprite,
                      MenuSprite(i == selected ? "toggle-on" : "toggle-off"));
        }
    };
    Step();

    Tap(*this, *group.buttons[0]);
    Tap(*this, *group.buttons[1]);
    EXPECT_EQ(events, (Events{"0", "1"}));
    expectSelected(1);

    // Switching from code must move the group's highlight as well as the view: index 2 lights up,
    // and the view of the tab tapped last is hidden.
    switcher.GotoBattle();
    expectSelected(2);
    EXPECT_FALSE(switcher.tabs[1].view->IsActiveSelf());
    EXPECT_TRUE(switcher.tabs[2].view->IsActiveSelf());
}

TEST_F(WidgetTest, ASlidingKnobFollowsOnlyTheLatestChange)
{
    auto& slide = Make<ChangeAndMoveTransform>();
    slide.moveItemTrs = AddBox(stage->screens, "Knob");
    slide.enablePos = 40;
    slide.disablePos = -40;
    slide.ChangeSelect(true);
    Step(3);
    // The change of mind comes three frames into the first slide. Were that slide left running, it
    // could pull the knob back towards 40.
    slide.ChangeSelect(false);
    StepSeconds(0.2F);
    EXPECT_EQ(slide.moveItemTrs->AnchoredPosition().x, -40);
}

TEST_F(WidgetTest, EffectsRestartFromTheirBeginningAndStayPutOnceDeactivated)
{
    LayoutRect& part = AddBox(stage->screens, "Part");
    auto& group = part.Add<UiGroup>();
    part.Add<UIEffectFade>().elements = {{group, 0.5F}};
    part.Add<UIEffectSlider>().elements = {{part, 0.5F, {-100, 0}, {20, 0}}};
    const auto& views = part.Add<CustomShowUiViews>();

    views.Active();
    StepSeconds(0.2F);
    // At 0.2 s both half-second effects are under way. Deactivating must put them back at alpha 0
    // and x -100, and the second that follows shows that nothing goes on moving them.
    views.Deactivate();
    StepSeconds(1);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(part.AnchoredPosition().x, -100);

    views.Active();
    StepSeconds(0.5F);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(part.AnchoredPosition().x, 20);
}

TEST_F(WidgetTest, EachReleaseReportsTheSelectedControlOnce)
{
    Make<EventSystemEvents>();
    EventSystemEvents::OnSelectionUpdated.AddListener(
        [this](SceneObject* selected) { events.push_back(selected != nullptr ? selected->Name() : "none"); });
    Tap(*this, AddButton(stage->screens, "Go", {}, ButtonColor::Gold, "Go"));
    // A tap on an empty corner leaves nothing selected, so the listener receives null and notes
    // "none".
    TapAt(*this, {10, 10});
    // Idle frames must add no reports, since the selection is reported on release and not in each
    // frame.
    Step(3);
    EXPECT_EQ(events, (Events{"Go", "none"}));
}

} // namespace
} // namespace Testing
