/*
 * Checks how cameras convert between world, viewport and screen, how the main camera is chosen,
 * and how a letterbox fits a picture into a window. Screen heights grow upwards, while the window
 * points given to the letterbox grow downwards.
 */
#include "engine/render/Camera.h"

#include "engine/window/Letterbox.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

using Cameras = EngineTest;

TEST_F(Cameras, ConvertBothWaysWithTheShear)
{
    auto& camera = Make<Camera>();
    camera.SetOrthographicSize(12);
    camera.depthShear = 0.25F;
    camera.Object().SetPosition({1, 2, -10});

    EXPECT_TRUE(IsNear(camera.WorldToViewport({1, 2, 0}), {0.5F, 0.5F, 10}));
    // 24 units on 1920 pixels make 80 pixels a unit. The point is one unit right of the camera,
    // 540 + 80 = 620, and the shear lifts it by 4 * 0.25 = 1 unit, 960 + 80 = 1040.
    EXPECT_TRUE(IsNear(camera.WorldToScreen({2, 2, -4}), {620, 1040, 6}));
    EXPECT_TRUE(IsNear(camera.ScreenToWorld({620, 1040, 6}), {2, 2, -4}));
    EXPECT_TRUE(IsNear(camera.ScreenToGround({620, 1040}), {2, 3, 0}));
}

TEST_F(Cameras, TheMainOneMustBeMarkedAndEnabled)
{
    Make<Camera>();
    auto& main = Make<Camera>();
    main.isMain = true;
    EXPECT_EQ(Camera::Main(), &main);
    main.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Letterboxing, CentresThePictureAndMapsThePointerOntoIt)
{
    // The picture is scaled by 960 / 1920 = 0.5 to a width of 540, which leaves (1000 - 540) / 2 =
    // 230 on each side. A pointer in the margin maps outside the screen and is not clamped.
    const Letterbox wide({1080, 1920}, {1000, 960});
    EXPECT_EQ(wide.Area(), (Rect{{230, 0}, {770, 960}}));
    EXPECT_EQ(wide.ToScreen({230, 0}), Vector2(0, 1920));
    EXPECT_LT(wide.ToScreen({100, 480}).x, 0);

    const Letterbox tall({1080, 1920}, {270, 1000});
    EXPECT_EQ(tall.Area(), (Rect{{0, 260}, {270, 740}}));
    EXPECT_EQ(tall.ToScreen({270, 740}), Vector2(1080, 0));
}

} // namespace
} // namespace Testing
