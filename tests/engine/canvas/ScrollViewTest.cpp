/*
 * Drives a scroll view and its scrollbar with simulated drags, taps and wheel turns, and checks
 * how far the content has moved and which rows were clicked. SetUp builds the same list for each
 * test, and Scrolled gives the distance from the top, 0 to 2000 at rest. Steps after a gesture
 * give gliding and springing back time to finish.
 */
#include "engine/canvas/Layout.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Time.h"
#include "support/CanvasTest.h"

using namespace Engine;
using namespace Testing;

namespace {

// A view from y = 500 to 1500 onto ten rows of 300, so with 2000 to scroll, and a bar to its right.
class ScrollViewTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        view = AddBox("List", {400, 1000}, {600, 1000}).Add<ScrollView>();
        view->AddContent().Add<ColumnLayout>().fitsHeight = true;
        for (int row = 0; row < 10; ++row) {
            // Each row is a button, so a gesture that wrongly counts as a tap shows up in clicks.
            AddButton(view->content->AddChild("Row" + std::to_string(row)).StretchWidth(1, 0, 300));
        }
        bar = AddBox("Bar", {800, 1000}, {40, 1000}).Add<Scrollbar>();
        bar->AddHandle();
        view->AttachScrollbar(*bar);
        Step(2);
    }

    float Scrolled() const { return view->content->AnchoredPosition().y; }

    Handle<ScrollView> view;
    Handle<Scrollbar> bar;
};

TEST_F(ScrollViewTest, ADragScrollsAndIsNoClickButAShakyTapIs)
{
    Press(*this, {400, 1300});
    MovePointer(*this, {400, 1330});
    // The first 30 only turn the press into a drag; the content follows from there, by 1430 - 1330
    // = 100.
    MovePointer(*this, {400, 1430});
    // Holding still before letting go takes the speed out, so no glide adds to the 100.
    Step(30);
    Release(*this);
    Step(30);
    EXPECT_NEAR(Scrolled(), 100, 0.1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(view->content->Object().Child(0).Get<Button>().IsPressed());

    Drag(*this, {400, 1200}, {405, 1210});
    EXPECT_EQ(clicks, std::vector<std::string>{"Row1"});
    EXPECT_NEAR(Scrolled(), 100, 0.1);
}

TEST_F(ScrollViewTest, AFlingGlidesEvenWhilePausedAndCatchingItIsNoClick)
{
    // Stopped game time must not stop the glide.
    Time::SetScale(0);
    Drag(*this, {400, 700}, {400, 1000});
    const float atRelease = Scrolled();
    Step(10);
    EXPECT_GT(Scrolled(), atRelease + 100);

    TapAt(*this, {400, 1000});
    const float caught = Scrolled();
    Step(10);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, BothEndsGiveAndSpringBack)
{
    Drag(*this, {400, 1400}, {400, 600});
    // The finger moves 800 past the top, but the content gives way by less than 500.
    EXPECT_LT(Scrolled(), -100);
    EXPECT_GT(Scrolled(), -500);
    StepSeconds(1.5F);
    EXPECT_NEAR(view->NormalizedPosition(), 1, 1e-5);

    // 1 is the top and 0 the bottom, so 0.4 means 1200 scrolled, and dragging up by 800 leads to
    // the lower end.
    view->SetNormalizedPosition(0.4F);
    Drag(*this, {400, 600}, {400, 1400}, 6);
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 2000, 0.01);
    EXPECT_EQ(view->Velocity(), 0);
}

TEST_F(ScrollViewTest, TheWheelAndTheBarMoveItWithinItsEnds)
{
    Wheel(*this, {400, 1000}, 3);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    Wheel(*this, {400, 1000}, -100);
    EXPECT_NEAR(Scrolled(), 2000, 0.01);
    EXPECT_NEAR(bar->Value(), 0, 1e-5);

    // The handle is a third of the track, so it has two thirds to travel.
    Drag(*this, {800, 600}, {800, 600 + 1000.0F / 3});
    EXPECT_NEAR(Scrolled(), 1000, 0.1);

    bar->SetInteractable(false);
    Drag(*this, {800, 1000}, {800, 1400});
    EXPECT_NEAR(Scrolled(), 1000, 0.1);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewTakeNoTapsAndShortContentRestsAtTheTop)
{
    EXPECT_EQ(TappableControls().size(), 4U);
    // This point lies on the fourth row, which reaches from 600 down to 300, but below the view's
    // edge at 500.
    TapAt(*this, {400, 450});
    EXPECT_TRUE(clicks.empty());

    // Starting at the bottom makes the view come back by itself once only 300 of content is left.
    view->SetNormalizedPosition(0);
    for (int row = 1; row < 10; ++row) {
        view->content->Object().Child(row).SetActive(false);
    }
    StepSeconds(1.5F);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    EXPECT_EQ(view->NormalizedPosition(), 1);
}

} // namespace
