/*
 * Builds a camera and a canvas that fills its view, and gives tests boxes and buttons on that
 * canvas and a comparison of rectangles.
 */
#include "support/CanvasTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"

namespace Testing {

using namespace Engine;

void CanvasTest::SetUp()
{
    EngineTest::SetUp();
    Camera& camera = Make<Camera>("Camera");
    camera.SetOrthographicSize(9.6F);
    _root = Make<CanvasScaler>("Canvas").Object().Add<Canvas>().Rectangle();
    _root->Object().Get<Canvas>().FillView(camera);
}

LayoutRect& CanvasTest::AddBox(std::string name, Vector2 center, Vector2 size) const
{
    return Root().AddChild(std::move(name)).Place(Anchor::BOTTOM_LEFT, center, size);
}

Button& CanvasTest::AddButton(LayoutRect& rect)
{
    Button& button = rect.Add<Button>();
    // The name is read at the click, through a reference, so the rectangle must live as long as
    // its button can be clicked.
    button.onClick.AddListener([this, &rect] { clicks.push_back(rect.Object().Name()); });
    return button;
}

testing::AssertionResult IsNear(const Rect& actual, const Rect& expected)
{
    constexpr float TOLERANCE = 0.02F;
    // Compares the lower corners first and the upper ones only if those agree, so the message
    // names the first corner that differs.
    const testing::AssertionResult lower = IsNear({actual.min, 0}, Vector3(expected.min, 0), TOLERANCE);
    return lower ? IsNear({actual.max, 0}, Vector3(expected.max, 0), TOLERANCE) : lower;
}

} // namespace Testing
