// The fixture of tests that look at pixels: a small screen, and a camera that sees 10 pixels a unit about the origin.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/Screenshot.h"
#include "support/EngineTest.h"

namespace Testing {

class DrawingTest : public EngineTest {
protected:
    static constexpr Engine::Color BLACK{0, 0, 0, 1};
    static constexpr Engine::Color BLUE{0, 0, 1, 1};

    DrawingTest()
    {
        settings.output = Engine::Output::Offscreen;
        settings.screenSize = {200, 300};
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        camera = Make<Engine::Camera>();
        camera->SetOrthographicSize(15);
    }

    // A plain square, 4 units wide.
    static Engine::SpriteRenderer& Square(Engine::Color color, Engine::Vector3 position = {}, int order = 0)
    {
        auto& square = Make<Engine::SpriteRenderer>();
        square.sprite = Engine::Sprite("menu/white");
        square.size = Engine::Vector2(4);
        square.color = color;
        square.sortingOrder = order;
        square.Object().SetPosition(position);
        return square;
    }

    // Whether the screen has that colour where that point of the world shows.
    testing::AssertionResult Shows(Engine::Color expected, Engine::Vector3 point = {}) const
    {
        const Engine::Color seen = ColorAt(Engine::Capture::WholeScreen(), Engine::XY(camera->WorldToScreen(point)));
        return IsNear({seen.r, seen.g, seen.b}, {expected.r, expected.g, expected.b}, 0.02F);
    }

    Engine::Handle<Engine::Camera> camera;
};

} // namespace Testing
