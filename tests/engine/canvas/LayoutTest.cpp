/*
 * Checks how rectangles, layout groups and the canvas scaler turn anchors, sizes and padding into
 * positions. Each test builds a small tree below the canvas root, changes it, and lets a step or a
 * direct rebuild settle it. The results are then read back through InParent and Item, which
 * measure from the lower left corner of the parent, so expected numbers can be worked out by hand
 * with y pointing up.
 */
#include "engine/canvas/Layout.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UiGroup.h"
#include "engine/render/Camera.h"
#include "support/CanvasTest.h"

using namespace Engine;
using namespace Testing;

namespace {

class LayoutTest : public CanvasTest {
protected:
    // LocalRect is measured from the parent's pivot, so subtracting its minimum moves the origin
    // to the lower left corner. Expected values therefore stay the same wherever the pivot lies.
    static Rect InParent(const LayoutRect& rect)
    {
        const Rect bounds = rect.BoundsIn(rect.Parent()->Object());
        const Vector2 corner = rect.Parent()->LocalRect().min;
        return {bounds.min - corner, bounds.max - corner};
    }

    // The index counts children in the tree, hidden and ignored ones included, not the places in a
    // layout.
    static Rect Item(const LayoutRect& parent, int index)
    {
        return InParent(parent.Object().Child(index).Get<LayoutRect>());
    }

    static void AddItems(const LayoutRect& parent, int count, Vector2 size)
    {
        for (int i = 0; i < count; ++i) {
            parent.AddChild("Item").SetSize(size);
        }
    }
};

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheParentResizes)
{
    LayoutRect& panel = AddBox("Panel", {500, 500}, {400, 200});
    const LayoutRect& corner = panel.AddChild("Corner").Dock(Anchor::TOP_RIGHT, {-10, -20}, {50, 30});
    const LayoutRect& inner = panel.AddChild("Inner").Stretch({.left = 1, .top = 2, .right = 3, .bottom = 4});
    const LayoutRect& strip = inner.AddChild("Strip").StretchWidth(0, 5, 40, 10);

    // At 600 by 300 the corner box ends 10 short of the right edge and 20 below the top, giving
    // 540 to 590 and 250 to 280. The pivot changes too, to show that it has no say in this.
    panel.SetPivot(Anchor::LEFT).SetSize({600, 300});

    EXPECT_TRUE(IsNear(InParent(corner), {{540, 250}, {590, 280}}));
    EXPECT_TRUE(IsNear(InParent(inner), {{1, 4}, {597, 298}}));
    // Inner is 596 wide, so a margin of 10 on both sides leaves 10 to 586, and a height of 40
    // starting at 5 ends at 45.
    EXPECT_TRUE(IsNear(InParent(strip), {{10, 5}, {586, 45}}));
    EXPECT_EQ(inner.OffsetMax(), Vector2(-3, -2));
}

TEST_F(LayoutTest, AnchoredAndLocalPositionAreOneThing)
{
    LayoutRect& panel = AddBox("Panel", {500, 500}, {400, 200});
    LayoutRect& icon = panel.AddChild("Icon").Place(Anchor::TOP, {0, 0}, {10, 10});

    Tweens::LocalMove(icon.Object(), {30, 70, 0}, 0.1F);
    StepSeconds(0.2F);
    // The panel's top edge is 100 above its pivot, so a local y of 70 reads as 70 - 100 = -30 from
    // the anchor.
    EXPECT_EQ(icon.AnchoredPosition(), Vector2(30, -30));

    panel.SetHeight(400);
    Tweens::AnchoredMoveX(icon, -5, 0.1F);
    StepSeconds(0.2F);
    // At height 400 the top edge is 200 above the pivot, and the kept offset of -30 gives 170.
    EXPECT_TRUE(IsNear(icon.Object().LocalPosition(), {-5, 170, 0}));
}

TEST_F(LayoutTest, ANewParentKeepsTheAnchoringOrThePlaceInTheWorld)
{
    const LayoutRect& small = AddBox("Small", {200, 200}, {200, 200});
    const LayoutRect& large = AddBox("Large", {600, 900}, {800, 600});
    const LayoutRect& row = small.AddChild("Row").StretchWidth(1, -10, 50);

    // The pool has no rectangle to anchor to, so this detour shows that the anchoring survives a
    // parent without one.
    row.Object().SetParent(&SceneObject::Create("Pool"), Keep::LocalPlacement);
    row.Object().SetParent(&large.Object(), Keep::LocalPlacement);
    EXPECT_TRUE(IsNear(InParent(row), {{0, 540}, {800, 590}}));

    const Vector3 position = row.Object().Position();
    row.Object().SetParent(&small.Object(), Keep::WorldPlacement);
    Step();
    EXPECT_TRUE(IsNear(row.Object().Position(), position));
    EXPECT_EQ(row.Size(), Vector2(200, 50));
}

TEST_F(LayoutTest, TheCanvasCoversItsCameraWhereverThatLooks)
{
    Camera& camera = *Root().Object().Get<Canvas>().WorldCamera();
    camera.Object().SetPosition({3, -2, -10});
    camera.SetOrthographicSize(4);
    CanvasScaler& scaler = Root().Object().Get<CanvasScaler>();
    scaler.referenceResolution = {540, 480};
    Step();
    EXPECT_EQ(Root().Size(), Vector2(540, 960));
    EXPECT_TRUE(
        IsNear({*Root().LocalToScreen({-270, -480}), *Root().LocalToScreen({270, 480})}, {{0, 0}, {1080, 1920}}));

    scaler.screenMatch = ScreenMatch::WidthOrHeight;
    // A factor of 1 goes by height alone: 1920 / 480 is a scale of 4, which leaves a width of 1080
    // / 4 = 270.
    scaler.matchFactor = 1;
    Step();
    EXPECT_EQ(Root().Size(), Vector2(270, 480));
}

TEST_F(LayoutTest, ARowClosesUpOverHiddenChildrenAndMakesRoomForAText)
{
    const LayoutRect& row = AddBox("Row", {500, 500}, {600, 100});
    row.Add<RowLayout>(20).alignment = Anchor::BOTTOM;
    AddItems(row, 3, {100, 40});
    row.Object().Child(1).SetActive(false);
    row.AddChild("Badge").ignoresLayout = true;
    Step();
    // Only two items count, taking 100 + 20 + 100 = 220 of the 600, so the row starts at 190.
    EXPECT_TRUE(IsNear(Item(row, 0), {{190, 0}, {290, 40}}));
    EXPECT_TRUE(IsNear(Item(row, 2), {{310, 0}, {410, 40}}));

    Label& price = row.AddChild("Price").Add<Label>("12,450");
    price.fitsWidth = true;
    Step();
    // The text adds its own width and one more gap, so the start moves to (600 - 240 - width) / 2.
    EXPECT_NEAR(Item(row, 0).min.x, 180 - price.PreferredSize().x / 2, 0.01);
    EXPECT_FALSE(price.Overflows());
}

TEST_F(LayoutTest, NestedLayoutsFitTheirContentInOnePass)
{
    const LayoutRect& list = AddBox("List", {500, 500}, {350, 10});
    auto& column = list.Add<ColumnLayout>(10);
    column.fitsHeight = true;
    column.padding = Insets::Symmetric(0, 5);
    AddItems(list, 1, {100, 40});
    const LayoutRect& cards = list.AddChild("Cards").StretchWidth(1, 0, 0);
    auto& grid = cards.Add<GridLayout>(Vector2(100, 50), Vector2(25, 20));
    grid.fitsHeight = true;
    grid.alignsLastRow = true;
    AddItems(cards, 4, {1, 1});

    // No step comes before the checks, so the inner grid must have its height before the column
    // around it adds up its own.
    Layout::Rebuild(list.Object());
    // Three cells of 100 with gaps of 25 just fill 350, so four cards need two rows, 50 + 20 + 50
    // = 120. The list then is 5 + 40 + 10 + 120 + 5 = 180 high.
    EXPECT_EQ(list.Size(), Vector2(350, 180));
    EXPECT_TRUE(IsNear(Item(list, 0), {{125, 135}, {225, 175}}));
    EXPECT_TRUE(IsNear(Item(cards, 2), {{250, 70}, {350, 120}}));
    EXPECT_TRUE(IsNear(Item(cards, 3), {{125, 0}, {225, 50}}));

    column.isReversed = true;
    Step();
    EXPECT_TRUE(IsNear(Item(list, 0), {{125, 5}, {225, 45}}));
}

TEST_F(LayoutTest, AClearGroupIsNotLaidOutUntilItShows)
{
    const LayoutRect& row = AddBox("Row", {500, 500}, {1, 1});
    row.Add<RowLayout>().fitsWidth = true;
    AddItems(row, 2, {100, 40});
    UiGroup& group = row.Add<UiGroup>();
    group.SetAlpha(0);
    Step();
    EXPECT_EQ(row.Size().x, 1);

    Tweens::Fade(group, 1, 1);
    // One step of the fade is enough, since any alpha above zero makes the row fit its two items.
    Step();
    EXPECT_EQ(row.Size().x, 200);
}

} // namespace
