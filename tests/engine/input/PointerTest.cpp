/*
 * Checks which control a press, release or tap reaches, and when it counts as a click. Input is
 * reported in screen points and handled in the next step, which looks for the topmost object that
 * takes the pointer and passes events up to its parents. The tests build overlapping boxes, groups
 * and canvases, then compare the recorded names in order, so both a missing and an extra click
 * show up.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/UiGroup.h"
#include "engine/input/Input.h"
#include "support/CanvasTest.h"

using namespace Engine;
using namespace Testing;

namespace {

using Names = std::vector<std::string>;
using PointerTest = CanvasTest;

// The centre of the 1080 by 1920 screen, where children added without a place of their own lie as
// well.
constexpr Vector2 MIDDLE{540, 960};

// Writes down what it hears in order, so that a test can check the sequence as well as the events.
class Recorder final : public Component, public IPointerDownReceiver, public IPointerUpReceiver, public IClickReceiver {
public:
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnClick(const PointerEvent&) override { heard.emplace_back("click"); }

    Names heard;
};

TEST_F(PointerTest, ATapWithinOneFrameBubblesUpAsDownUpAndClick)
{
    const LayoutRect& card = AddBox("Card", MIDDLE, {100, 100});
    const Recorder& recorder = card.Add<Recorder>();
    // The flag lies 300 to the side, outside the card's 100 by 100, so the card can hear of the
    // press only through its child.
    card.AddChild("Flag").Place(Anchor::CENTER, {300, 0}, {50, 50}).Add<Image>().blocksPointer = true;

    // Both reports come before a single step, and neither may be lost or merged with the other.
    Input::ReportPress(MIDDLE + Vector2(300, 0));
    Input::ReportRelease(MIDDLE + Vector2(300, 0));
    Step();
    EXPECT_EQ(recorder.heard, (Names{"down", "up", "click"}));
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && !Input::IsPointerHeld());
    EXPECT_EQ(Input::SelectedObject(), &card.Object());

    Step();
    // Pressed and released hold for one frame only.
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasPointerReleased());
    TapAt(*this, {5, 5});
    EXPECT_EQ(Input::SelectedObject(), nullptr);
}

TEST_F(PointerTest, WhatHappensBetweenPressAndReleaseCanSpoilTheClick)
{
    using Change = std::function<void(Button&, UiGroup&)>;
    const std::vector<std::pair<std::string, Change>> spoilers{
        {"disabled", [](Button& button, UiGroup&) { button.SetInteractable(false); }},
        {"group inert", [](Button&, UiGroup& group) { group.SetInteractable(false); }},
        {"group shut", [](Button&, UiGroup& group) { group.SetReceivesPointer(false); }},
        {"group clear", [](Button&, UiGroup& group) { group.SetAlpha(0); }},
        {"destroyed", [](Button& button, UiGroup&) { button.Object().Destroy(); }},
        {"slid off", [](Button&, UiGroup&) { Input::ReportMove({0, 0}); }},
        {"focus lost", [](Button&, UiGroup&) { Input::ReportCancel(); }},
        {"covered", [&](Button& button, UiGroup&) { AddButton(button.Rectangle().Parent()->AddChild("Popup")); }},
        {"hidden a while",
         [&](Button& button, UiGroup&) {
             // The step makes the engine see a frame with the button hidden; coming back before
             // the release must not revive the press.
             button.Object().SetActive(false);
             Step();
             // The last case changes nothing and must click, which shows that the others fail
             // because of their change.
             button.Object().SetActive(true);
         }},
        {"untouched", [](Button&, UiGroup&) {}},
    };
    for (const auto& [name, change] : spoilers) {
        const LayoutRect& screen = Root().AddChild("Screen");
        // A handle, since one of the changes destroys the button and the check after the release
        // must notice that.
        const Handle<Button> button = AddButton(screen.AddChild(name));
        Press(*this, MIDDLE);
        ASSERT_TRUE(button->IsPressed());
        change(*button, screen.Add<UiGroup>());
        Step();
        Release(*this);
        EXPECT_FALSE(button && button->IsPressed()) << name;
        // Hidden, so that this round's button cannot take the next round's press at the same
        // point.
        screen.Object().SetActive(false);
    }
    EXPECT_EQ(clicks, Names{"untouched"});
}

TEST_F(PointerTest, OnlyWhatIsOpenAndBlockingKeepsTapsFromBeneath)
{
    const Button& fight = AddButton(AddBox("Fight", MIDDLE, {300, 300}));
    const LayoutRect& popup = Root().AddChild("Popup").Stretch();
    Image& dim = popup.Add<Image>();
    UiGroup& group = popup.Add<UiGroup>();
    AddButton(popup.AddChild("Frame").AddChild("Close"));
    // The popup covers the whole screen, but its image does not block yet, so only its button is
    // in the way.
    EXPECT_TRUE(Tap(*this, fight)) << "by its rim, round the popup's button";

    dim.blocksPointer = true;
    EXPECT_FALSE(Tap(*this, "Fight"));
    EXPECT_TRUE(Tap(*this, "Popup/Close"));

    // An inert group offers nothing to tap but still blocks, so the tap after this adds no click.
    group.SetInteractable(false);
    EXPECT_TRUE(TappableControls().empty());
    TapAt(*this, MIDDLE);

    // Once the group takes no pointer at all, the same tap falls through to the button beneath.
    group.SetReceivesPointer(false);
    TapAt(*this, MIDDLE);
    EXPECT_EQ(clicks, (Names{"Fight", "Close", "Fight"}));
}

TEST_F(PointerTest, TheHigherCanvasTakesTheTap)
{
    Canvas& overlay = Make<Canvas>("Overlay");
    overlay.FillView(*Root().Object().Get<Canvas>().WorldCamera());
    AddButton(overlay.Rectangle().AddChild("Over"));
    AddButton(Root().AddChild("Under"));

    TapAt(*this, MIDDLE);
    // Moves the overlay below the root canvas, so the same point now belongs to the other button.
    overlay.sortingOrder = -1;
    TapAt(*this, MIDDLE);
    EXPECT_EQ(clicks, (Names{"Over", "Under"}));
}

TEST_F(PointerTest, PaddingWinsOverTheCardBeneathButNotOverANeighbour)
{
    AddButton(AddBox("Card", {500, 500}, {600, 600}));
    AddButton(AddBox("Left", {450, 500}, {40, 40}));
    AddButton(AddBox("Right", {500, 500}, {40, 40})).minTouchSize = {120, 120};

    // Right is drawn from 480 to 520 and padded from 440 to 560. At 460 it meets Left, which is
    // really drawn there and wins; 555 is padding over the card, and 565 is past it.
    for (const float x : {460.0F, 555.0F, 565.0F}) {
        TapAt(*this, {x, 500});
    }
    EXPECT_EQ(clicks, (Names{"Left", "Right", "Card"}));
}

TEST_F(PointerTest, ATurnedOrFlattenedControlIsHitOnlyWhereItShows)
{
    SceneObject& card = AddButton(AddBox("Card", MIDDLE, {400, 400})).Object();
    const auto isHit = [&](float x) {
        TapAt(*this, MIDDLE + Vector2(x, 0));
        // Empties the list as it reads it, so that each probe counts only its own click.
        return !std::exchange(clicks, {}).empty();
    };
    card.SetLocalEulerAngles({0, 60, 0});
    // Turned by 60 degrees, the half width of 200 shows as 200 * cos 60 = 100.
    EXPECT_TRUE(isHit(95));
    EXPECT_FALSE(isHit(105));

    card.SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(isHit(1));

    card.SetLocalEulerAngles({0, 0, 0});
    // Flat in depth only, it still shows at full size, unlike the scale of 0 in all directions
    // below.
    card.SetLocalScale({1, 1, 0});
    EXPECT_TRUE(isHit(195));
    card.SetLocalScale(0);
    EXPECT_FALSE(isHit(0));
}

TEST_F(PointerTest, AnAlphaThresholdLetsTapsThroughClearPixels)
{
    LayoutRect& disc = AddBox("Disc", {200, 200}, {400, 400});
    disc.Add<Image>(Sprite("menu/white-circle")).alphaHitThreshold = 0.1F;
    AddButton(disc);

    // This corner is about 226 from the centre, outside a circle of radius 200, while the second
    // point is 160 away.
    TapAt(*this, {40, 40});
    EXPECT_TRUE(clicks.empty());
    TapAt(*this, {200, 40});
    EXPECT_EQ(clicks.size(), 1U);
}

} // namespace
