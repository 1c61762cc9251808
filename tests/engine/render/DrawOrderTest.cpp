/*
 * Draws overlapping squares and reads pixels back to learn which one is on top, then uses the
 * drawing statistics to check that batching and culling save work. Layer outranks order, order
 * outranks height for sprites that sort by it, and depth and the time of enabling settle the rest.
 * Groups and cameras put a further level above these rules.
 */
#include "engine/core/Random.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingGroup.h"

namespace Testing {
namespace {

using namespace Engine;
using Colors::GREEN;
using Colors::RED;

using DrawOrder = DrawingTest;

TEST_F(DrawOrder, GoesByLayerThenOrderThenHeightOnTheFieldThenDepth)
{
    // Both squares cover the origin, where Shows looks. Each change below gives one of them the
    // edge by a stronger rule, so the visible colour has to switch each time.
    SpriteRenderer& red = Square(RED, {0, 1, 0});
    SpriteRenderer& green = Square(GREEN);
    EXPECT_TRUE(Shows(GREEN));
    red.Object().SetPosition({0, 1, -1});
    EXPECT_TRUE(Shows(RED));
    red.sortsByY = green.sortsByY = true;
    EXPECT_TRUE(Shows(GREEN));
    red.sortingOrder = 1;
    EXPECT_TRUE(Shows(RED));
    green.SetSortingLayer("Above");
    EXPECT_TRUE(Shows(GREEN));

    green.Object().Destroy();
    Step();
    EXPECT_TRUE(Shows(RED));
}

TEST_F(DrawOrder, AmongEqualsTheOneEnabledLastIsOnTop)
{
    SpriteRenderer& red = Square(RED);
    SpriteRenderer& green = Square(GREEN);
    SpriteRenderer& blue = Square(BLUE);
    EXPECT_TRUE(Shows(BLUE));
    red.SetEnabled(false);
    EXPECT_TRUE(Shows(BLUE));
    blue.SetEnabled(false);
    EXPECT_TRUE(Shows(GREEN));
    red.SetEnabled(true);
    EXPECT_TRUE(Shows(RED));
    // Switching the object off and on counts as enabling its renderer anew, just as SetEnabled
    // does.
    green.Object().SetActive(false);
    green.Object().SetActive(true);
    EXPECT_TRUE(Shows(GREEN));
}

TEST_F(DrawOrder, AGroupKeepsItsMembersTogetherWhileItIsEnabled)
{
    auto& outer = Make<SortingGroup>();
    auto& inner = outer.Object().AddChild("Inner").Add<SortingGroup>();
    inner.sortingOrder = 50;
    // The order of 100 counts just inside the inner group. Against the green square's 10 the outer
    // group stands with its own order; once that is disabled, the inner one competes with 50 and
    // then with 5.
    Square(RED, {}, 100).Object().SetParent(&inner.Object());
    Square(GREEN, {}, 10);
    EXPECT_TRUE(Shows(GREEN));
    outer.SetEnabled(false);
    EXPECT_TRUE(Shows(RED));
    inner.sortingOrder = 5;
    EXPECT_TRUE(Shows(GREEN));
}

TEST_F(DrawOrder, CamerasStackByDepthAndShowOnlyTheirLayers)
{
    camera->layers = {"Default"};
    auto& overlay = Make<Camera>();
    overlay.layers = {"Overlay"};
    overlay.depth = 1;
    Square(RED, {}, 100);
    Square(GREEN).Object().SetRenderLayer(LayerNamed("Overlay"));
    EXPECT_TRUE(Shows(GREEN));
    overlay.depth = -1;
    EXPECT_TRUE(Shows(RED));

    // A view of one camera leaves out what the others draw, so the red square with its order of
    // 100 is missing.
    const Picture alone = Capture::CameraView(overlay, 40, 20);
    EXPECT_EQ(ColorAt(alone, {20, 10}), GREEN);
    EXPECT_EQ(ColorAt(alone, {26, 10}), BLACK);
}

TEST_F(DrawOrder, BatchingSavesDrawCallsAndNeverChangesWhatIsOnTop)
{
    struct Placed {
        Rect rect;
        Color color;
    };
    std::vector<Placed> squares;
    for (int i = 0; i < 120; ++i) {
        const Vector2 at(Random::Range(-8, 9), Random::Range(-13, 14));
        // The colour differs for each index, so a pixel tells exactly which square is on top.
        const Color color = Color::FromBytes(2 * i, 255 - i, 0);
        squares.push_back({{at - 2.0F, at + 2.0F}, color});
        SpriteRenderer& square = Square(color, {at, 0}, i);
        if (i % 2 == 0) {
            // A plain quad needs another shader than a sprite does.
            square.SetEnabled(false);
            square.Object().SetLocalScale(4);
            square.Object().Add<MeshRenderer>(Meshes::Quad(), Material::Create(color)).sortingOrder = i;
        }
    }
    Step();
    // Sprites and quads alternate in order, so drawing strictly one by one would take 120 calls.
    EXPECT_LT(Graphics::Statistics().drawCalls, 40);

    const Picture picture = Capture::WholeScreen();
    for (int cell = 0; cell < 20 * 30; ++cell) {
        // Samples the middle of each unit cell of the 20 by 30 units in view, from (-9.5, -14.5)
        // on, clear of the squares' edges, which lie on whole units.
        const Vector2 point = Vector2(cell % 20, cell / 20) - Vector2(9.5F, 14.5F);
        Color top = BLACK;
        // The squares are listed in rising order, so the last one that contains the point is the
        // one that must show.
        for (const Placed& square : squares) {
            top = square.rect.Contains(point) ? square.color : top;
        }
        ASSERT_EQ(ColorAt(picture, XY(camera->WorldToScreen({point, 0}))), top) << "cell " << cell;
    }
}

TEST_F(DrawOrder, WhatCannotBeSeenIsNotDrawn)
{
    Square(RED.WithAlpha(0));
    // The camera sees 10 units to each side, so a square at x = 40 is out of view.
    Square(RED, {40, 0, 0});
    Step();
    EXPECT_EQ(Graphics::Statistics().triangles, 0);

    Square(RED);
    SceneObject& ground = SceneObject::Create("Ground");
    const MaterialRef material = Material::Create(Colors::WHITE, Sprite("backdrop/ground-meadow"));
    ground.Add<MeshRenderer>(Meshes::Quad(), material).sortingOrder = 1;
    // The ground is drawn above the red square and can hide it. At 21 by 31 it covers the view of
    // 20 by 30, so one call is enough; at a height of 29, or when slightly transparent, the square
    // must be drawn too.
    const auto drawCalls = [&](Vector3 size, float alpha) {
        ground.SetLocalScale(size);
        material->color.a = alpha;
        Step();
        return Graphics::Statistics().drawCalls;
    };
    EXPECT_EQ(drawCalls({21, 31, 1}, 1), 1);
    EXPECT_EQ(drawCalls({21, 29, 1}, 1), 2);
    EXPECT_EQ(drawCalls({21, 31, 1}, 0.9F), 2);
}

} // namespace
} // namespace Testing
