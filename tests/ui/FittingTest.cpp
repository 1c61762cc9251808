/*
 * Checks how the layout adapts to screens of different shapes and to their safe areas. The
 * fixture's constructor puts each Shape into the settings, and the test then measures the built
 * rectangles in canvas units, counted from the middle of the canvas.
 */
#include "UiTest.h"
#include "ui/fitting/ScreenFitting.h"

namespace Testing {
namespace {

struct Shape {
    Vector2 screen;
    Rect safePixels;
    Vector2 canvas;
    Rect safeUnits;
};

// No canvas is smaller than 1080 by 1920 units. A width of 720 pixels becomes 1080, while 1536 by
// 2048 is wider in shape, so its height becomes 1920 and its width 1440. In the second row the
// safe area starts at pixel 60, which is 60 - 1200 = -1140.
const Shape SHAPES[] = {
    {{720, 1280}, {{0, 0}, {720, 1280}}, {1080, 1920}, {{-540, -960}, {540, 960}}},
    {{1080, 2400}, {{0, 60}, {1080, 2280}}, {1080, 2400}, {{-540, -1140}, {540, 1080}}},
    {{1080, 2640}, {{0, 0}, {1080, 2540}}, {1080, 2640}, {{-540, -1320}, {540, 1220}}},
    {{1536, 2048}, {{0, 0}, {1536, 2048}}, {1440, 1920}, {{-720, -960}, {720, 960}}},
};

class FittingTest : public UiTest, public testing::WithParamInterface<Shape> {
protected:
    FittingTest()
    {
        settings.screenSize = GetParam().screen;
        settings.safeArea = GetParam().safePixels;
    }

    static bool IsClose(Vector2 actual, Vector2 expected) { return Distance(actual, expected) < 0.1F; }
};

TEST_P(FittingTest, TheBackdropCoversTheScreenAndTheContentKeepsToTheSafeArea)
{
    Handle<LayoutRect> content;
    Handle<SafeArea> toTheBottom;
    Build([&](LayoutRect& root) {
        content = FrameScreen(root, "backdrop/hall");
        toTheBottom = AddSafeArea(root).Object().Get<SafeArea>();
        toTheBottom->includeBottom = true;
    });
    const Shape& shape = GetParam();
    const SceneObject& canvas = stage->canvas.Object();
    EXPECT_TRUE(IsClose(stage->canvas.Size(), shape.canvas));
    EXPECT_TRUE(IsClose(content->BoundsIn(canvas).min, shape.safeUnits.min));
    EXPECT_TRUE(IsClose(content->BoundsIn(canvas).max, shape.safeUnits.max));
    EXPECT_TRUE(IsClose(toTheBottom->Rectangle().BoundsIn(canvas).min, -shape.canvas / 2.0F));

    const Rect backdrop = canvas.FindDescendant("Backdrop")->Get<LayoutRect>().BoundsIn(canvas);
    // The backdrop may reach past the canvas, so only the part inside it is compared.
    EXPECT_TRUE(IsClose(backdrop.Intersection(stage->canvas.LocalRect()).Size(), shape.canvas));
}

INSTANTIATE_TEST_SUITE_P(Screens, FittingTest, testing::ValuesIn(SHAPES));

TEST_F(EngineTest, AnObjectGrowsOnlyOnScreensWiderThanItsBaseShape)
{
    // The base shape is 16:9. At a height of 1080 that is 1920 wide, so 2400 gives 1.25, while
    // 1440 keeps 1 and does not shrink to 0.75.
    for (const auto& [width, scale] : {std::pair{2400.0F, 1.25F}, std::pair{1440.0F, 1.0F}}) {
        settings.screenSize = {width, 1080};
        Start();
        const auto& fitted = Make<ScaleResolution>();
        Step();
        EXPECT_FLOAT_EQ(fitted.Object().LocalScale().x, scale);
    }
}

} // namespace
} // namespace Testing
