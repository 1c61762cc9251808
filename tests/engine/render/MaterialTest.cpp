/*
 * Draws coloured squares with shared materials, copies and property blocks, and compares pixels
 * with the colours worked out by hand. Changes to a material show in the next capture. The wipe
 * test measures the share of the screen uncovered instead of single points, because the patterns
 * differ.
 */
#include "engine/render/DrawingTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Colors::GREEN;
using Colors::RED;

using Materials = DrawingTest;

TEST_F(Materials, ASharedOneShowsOnAllButThoseWithACopyOrAPropertyBlock)
{
    constexpr PropertyId OVERLAY = PropertyNamed("_OverlayColor");
    const MaterialRef shared = Material::Create();
    std::vector<SpriteRenderer*> squares;
    for (const float x : {-5.0F, 0.0F, 5.0F}) {
        squares.emplace_back(&Square(RED, {x, 0, 0}))->SetSharedMaterial(shared);
    }
    // Asking for the own material gives this square a copy. It has to happen before the shared one
    // changes, or the copy would take over the green overlay.
    EXPECT_NE(squares[1]->OwnMaterial(), shared);
    PropertyBlock block;
    block.SetColor(OVERLAY, BLUE.WithAlpha(0.5F));
    squares[2]->SetProperties(block);
    shared->SetColor(OVERLAY, GREEN);

    EXPECT_TRUE(Shows(GREEN, {-5, 0, 0}));
    EXPECT_TRUE(Shows(RED));
    // The block's half transparent blue over red gives 0.5 of each, and the shared green doesn't
    // show.
    EXPECT_TRUE(Shows({0.5F, 0, 0.5F, 1}, {5, 0, 0}));
}

TEST_F(Materials, AnOverlayKeepsTheSilhouette)
{
    SpriteRenderer& disc = Square(RED);
    disc.sprite = Sprite("menu/white-circle");
    disc.OwnMaterial()->SetColor(PropertyId::OverlayColor, GREEN);
    EXPECT_TRUE(Shows(GREEN));
    // The point lies inside the square of half width 2, but about 2.55 from the centre and so
    // outside the disc.
    EXPECT_TRUE(Shows(BLACK, {1.8F, 1.8F, 0}));
}

TEST_F(Materials, ClippingCutsFromTheRightOfWhatIsDrawn)
{
    SpriteRenderer& bar = Square(RED);
    // A quarter of the width of 4 is cut away, so the bar ends at x = 2 - 1 = 1, between the two
    // points tested.
    bar.OwnMaterial()->SetFloat(PropertyNamed("_ClipUvRight"), 0.25F);
    EXPECT_TRUE(Shows(RED, {0.85F, 0, 0}));
    EXPECT_TRUE(Shows(BLACK, {1.15F, 0, 0}));
    bar.OwnMaterial()->SetFloat(PropertyId::ClipUvRight, 1);
    EXPECT_TRUE(Shows(BLACK, {-1.95F, 0, 0}));
}

TEST_F(Materials, AlphaBlendsAndAdditiveAdds)
{
    Square(RED);
    SpriteRenderer& light = Square(GREEN.WithAlpha(0.5F));
    EXPECT_TRUE(Shows({0.5F, 0.5F, 0, 1}));
    // Blending mixed half of each colour; adding keeps the full red and puts half of the green on
    // top.
    light.OwnMaterial()->blend = Blend::Additive;
    EXPECT_TRUE(Shows({1, 0.5F, 0, 1}));
}

TEST_F(Materials, EveryWipeGoesSteadilyFromWholeToGone)
{
    camera->backgroundColor = GREEN;
    SpriteRenderer& cover = Square(RED);
    cover.size = Vector2(40);
    const auto uncoveredShare = [&cover](float progress) {
        cover.OwnMaterial()->SetFloat(PropertyNamed("_Progress"), progress);
        const Picture picture = Capture::WholeScreen(0.5F);
        int uncovered = 0;
        // Pixels are three bytes each, so starting at 1 in steps of 3 visits the green values.
        // Green is high where the background shows and 0 under the red cover.
        for (std::size_t green = 1; green < picture.pixels.size(); green += 3) {
            uncovered += picture.pixels[green] > 128 ? 1 : 0;
        }
        return static_cast<float>(uncovered) / static_cast<float>(picture.width * picture.height);
    };
    for (const Wipe wipe : {Wipe::Pips, Wipe::Diamonds}) {
        cover.OwnMaterial()->wipe = wipe;
        // The ends are compared exactly: not one pixel may be open near the start or covered near
        // the end.
        EXPECT_EQ(uncoveredShare(0.001F), 0);
        EXPECT_LT(uncoveredShare(0.3F), uncoveredShare(0.5F));
        EXPECT_LT(uncoveredShare(0.5F), uncoveredShare(0.7F));
        EXPECT_EQ(uncoveredShare(0.999F), 1);
    }
}

} // namespace
} // namespace Testing
