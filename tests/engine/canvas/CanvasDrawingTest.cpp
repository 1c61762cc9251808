/*
 * Checks what the canvas really draws, by rendering offscreen and reading pixels back: order,
 * masks, group alphas, fills, the shine effect and labels. Boxes are placed around the middle of
 * the screen, and single points or whole pixel rows are compared with expected colours. Most
 * changes are made straight on the components and looked at in the next capture, so they have to
 * show without further calls. Two tests read the render statistics instead, which need a step to
 * be up to date.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ShineSweep.h"
#include "engine/canvas/UiGroup.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "harness/Screenshot.h"
#include "support/CanvasTest.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr Vector2 MIDDLE{540, 960};

class CanvasDrawingTest : public CanvasTest {
protected:
    CanvasDrawingTest() { settings.output = Output::Offscreen; }

    static Color Seen(Vector2 point) { return ColorAt(Capture::WholeScreen(), point); }

    // How many pixels of a row have exactly that colour.
    static int CountInRow(float y, Color color)
    {
        // Captured once for the whole row. Blended edge pixels match no exact colour and drop out,
        // so counts of glyphs need a tolerance.
        const Picture picture = Capture::WholeScreen();
        int count = 0;
        for (int x = 0; x < picture.width; ++x) {
            count += ColorAt(picture, Vector2(x, y)) == color ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CanvasDrawingTest, RenderersUnderACanvasDrawInItsOrderAndObeyItsMasksAndGroups)
{
    const LayoutRect& window = AddBox("Window", MIDDLE, {400, 400});
    window.Add<RectMask>();
    UiGroup& group = window.Add<UiGroup>();
    // The sprite is larger than the window and has a high sorting order of its own, to show that
    // neither counts under a canvas.
    window.Object().AddChild("Spark").Add<SpriteRenderer>(Sprite("menu/white"), 99).size = Vector2(900);
    window.AddChild("Cover").Add<Image>(Sprite(), Colors::RED);
    // The cover, a later child, lies on top at its default width of 100. The mask cuts the sprite
    // to 400, which leaves 300 white.
    EXPECT_EQ(CountInRow(MIDDLE.y, Colors::RED), 100);
    EXPECT_EQ(CountInRow(MIDDLE.y, Colors::WHITE), 300);

    group.SetAlpha(0);
    Step();
    // At alpha 0 the group is left out of drawing altogether, not drawn transparent.
    EXPECT_EQ(Graphics::Statistics().triangles, 0);
}

TEST_F(CanvasDrawingTest, GroupsMultiplyTheirAlphas)
{
    Root().Add<UiGroup>().SetAlpha(0.5F);
    const LayoutRect& box = AddBox("Box", MIDDLE, {100, 100});
    box.Add<UiGroup>().SetAlpha(0.5F);
    box.Add<Image>();
    EXPECT_NEAR(Seen(MIDDLE).r, 0.25, 0.01);
}

TEST_F(CanvasDrawingTest, EachFillLeavesItsOwnQuarters)
{
    Image& image = AddBox("Box", MIDDLE, {400, 400}).Add<Image>();
    // Clockwise from the upper right.
    const std::vector<Vector2> quarters{{100, 100}, {100, -100}, {-100, -100}, {-100, 100}};
    // Each text has one sign per quarter, '#' where it is filled. The circular fills start at the
    // top and pass the quarter centres at 1/8, 3/8, 5/8 and 7/8 of a turn, so 0.2 clockwise covers
    // one and 0.8 covers three. An amount that is not a number counts as empty.
    const std::vector<std::tuple<Fill, float, std::string>> cases{
        {Fill::FromLeft, 0.5F, "..##"},  {Fill::FromRight, 0.5F, "##.."},        {Fill::FromBottom, 0.5F, ".##."},
        {Fill::FromTop, 0.5F, "#..#"},   {Fill::Clockwise, 0.2F, "#..."},        {Fill::Clockwise, 0.8F, "###."},
        {Fill::Clockwise, 0.5F, "##.."}, {Fill::CounterClockwise, 0.7F, ".###"}, {Fill::FromLeft, NAN, "...."},
    };
    for (const auto& [fill, amount, expected] : cases) {
        image.fill = fill;
        image.SetFillAmount(amount);
        const Picture picture = Capture::WholeScreen();
        std::string seen;
        for (const Vector2& quarter : quarters) {
            seen += ColorAt(picture, MIDDLE + quarter) == BLACK ? '.' : '#';
        }
        EXPECT_EQ(seen, expected) << static_cast<int>(fill) << " at " << amount;
    }
}

TEST_F(CanvasDrawingTest, AHalfFilledBarKeepsItsRoundEnd)
{
    AddBox("Bar", MIDDLE, {600, 72}).Add<Image>(Sprite("menu/white-rounded")).SetFillAmount(0.5F);
    // The filled half ends at the middle. Just inside that end the bar is white on its axis but
    // black near its upper edge, 32 of 36 units up, so the end is still round and not cut
    // straight.
    EXPECT_EQ(Seen(MIDDLE + Vector2(-6, 0)), Colors::WHITE);
    EXPECT_EQ(Seen(MIDDLE + Vector2(-4, 32)), BLACK);
    EXPECT_EQ(Seen(MIDDLE + Vector2(4, 0)), BLACK);
}

TEST_F(CanvasDrawingTest, TheShineStaysWithinTheSilhouette)
{
    const LayoutRect& disc = AddBox("Disc", MIDDLE, {300, 300});
    disc.Add<Image>(Sprite("menu/white-circle"), Colors::RED);
    ShineSweep& shine = disc.Add<ShineSweep>();
    // Twice as wide as the disc, so that halfway through the sweep the band covers all of it.
    shine.bandWidth = 600;
    shine.Play();
    StepSeconds(shine.duration / 2);
    // The disc is pure red, so any green comes from the shine.
    EXPECT_GT(Seen(MIDDLE).g, 0.4);
    // This point is inside the square box but about 191 from the centre, outside the radius of
    // 150.
    EXPECT_EQ(Seen(MIDDLE + Vector2(135, 135)), BLACK);

    const Vector2 rim = MIDDLE + Vector2(0, 125);
    EXPECT_GT(Seen(rim).g, 0.3);
    // Insets of 40 bring the shine in to a radius of 110, so the rim at 125 is plain red again.
    shine.insets = Insets::All(40);
    EXPECT_EQ(Seen(rim), Colors::RED);

    shine.Stop();
    EXPECT_EQ(Seen(MIDDLE), Colors::RED);
}

TEST_F(CanvasDrawingTest, ALabelShowsItsTagColoursAndOutlineAndFollowsEveryChange)
{
    Label& label = AddBox("Label", MIDDLE, {800, 200}).Add<Label>("I <color=#FF0000>I</color>", 140);
    const int stem = CountInRow(MIDDLE.y, Colors::WHITE);
    EXPECT_GT(stem, 20);
    EXPECT_NEAR(CountInRow(MIDDLE.y, Colors::RED), stem, 2);
    // Two stems with an outline on both sides make four edges. The outline width is a share of the
    // text size, hence the factor 140.
    EXPECT_NEAR(CountInRow(MIDDLE.y, label.outline.color), 4 * label.outline.width * 140, 8);

    label.SetText("I I I");
    // Three white stems, as the new text has no tag and the red of the old one must not linger.
    EXPECT_NEAR(CountInRow(MIDDLE.y, Colors::WHITE), 3 * stem, 4);
    // Text of size 140 no longer fits, so it is shown smaller, at about the height of the box.
    label.Rectangle().SetHeight(100);
    EXPECT_NEAR(label.ShownSize(), 100, 3);
    label.style.size = 70;
    // At half the size each stem is half as wide: 3 * 0.5 = 1.5 of the first one.
    EXPECT_NEAR(CountInRow(MIDDLE.y, Colors::WHITE), 1.5 * stem, 4);
}

TEST_F(CanvasDrawingTest, ACrowdOfNumbersIsOneDrawCall)
{
    for (int number = 0; number < 150; ++number) {
        SceneObject::Create("Number").Add<TextRenderer>(std::to_string(number));
    }
    Step();
    // 150 separate text objects must be merged into one batch, even though their texts differ.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

} // namespace
