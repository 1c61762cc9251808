/*
 * Checks sprites from their files up to the screen: measures and lists without output, the
 * decoding of page rows, and then pixels for pivots, slicing, scaling and texture memory. The
 * first group runs on the plain engine fixture and the second on the drawing one, because a
 * capture without output throws. Tests of damaged data write their own files and expect an
 * exception.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/sprites/PageFile.h"
#include "engine/render/sprites/SpriteTexels.h"
#include "engine/storage/Files.h"
#include "engine/storage/Seal.h"

namespace Testing {
namespace {

using namespace Engine;
using Colors::RED;

using Sprites = EngineTest;
using SpriteDrawing = DrawingTest;

TEST_F(Sprites, HaveTheirMeasuresWithoutOutput)
{
    const Sprite ground("backdrop/ground-meadow");
    EXPECT_EQ(ground.Bounds(), (Rect{{-9, -12}, {9, 12}}));
    EXPECT_LT(Sprite("field/slime-idle").Pivot().y, 0.25F);
    EXPECT_EQ(Sprite("menu/white").SliceBorder(), (Border{4, 4, 4, 4}));

    EXPECT_FALSE(Sprite::Exists("menu/no-such-thing"));
    EXPECT_THROW(Sprite("menu/no-such-thing"), std::runtime_error);
    EXPECT_EQ(Sprite().Size(), Vector2(0));
    EXPECT_THROW(Capture::WholeScreen(), std::runtime_error);
}

TEST_F(Sprites, MissingOrDamagedListsAreRefusedByName)
{
    // The tests below start the engine on a content folder of their own, so the real atlases stay
    // untouched.
    settings.contentFolder = settings.dataFolder / "content";
    const std::filesystem::path folder = settings.contentFolder / "atlases";
    Files::Write(folder / "a.page", "");
    // A sprite ahead of any page, a sprite line that breaks off, a page of excessive height, and a
    // page whose file is absent.
    for (const char* list : {"sprite x 1 1 0 0 0 0 0 0 1 0 0 0 1 1 0 0\n", "page a.page 8 8\nsprite x 1 1 0",
                             "page a.page 8 99999\n", "page absent.page 8 8\n"}) {
        // Each list gets a matching seal, so it has to be refused for its content and not for the
        // seal.
        Files::Write(folder / "a.sprites", list + Seal::Of(list));
        try {
            Start();
            // The error may come from the start or from the first lookup, so both are inside the
            // try block.
            Sprite::Exists("a/x");
            ADD_FAILURE() << list;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
        }
    }
}

TEST_F(Sprites, APageRowMustFillItsWidthExactly)
{
    constexpr std::uint32_t REPEAT = PageFile::REPEAT;
    using Words = std::vector<std::uint32_t>;
    const auto read = [this](const Words& words) {
        Files::Write(settings.dataFolder / "page", {reinterpret_cast<const char*>(words.data()), 4 * words.size()});
        Words row(5);
        PageFile(settings.dataFolder / "page").ReadRow(row);
        return row;
    };
    // The first word says that 5 words follow. Then 2 announces two literal values, 7 and 8, and
    // the marked 3 repeats the 9 three times, which fills the row of 5.
    EXPECT_EQ(read({5, 2, 7, 8, REPEAT | 3, 9}), (Words{7, 8, 9, 9, 9}));
    // In turn: a run of 6 for a row of 5, a run of just 4, 5 literals announced with 2 present, a
    // run without its value, a row cut short of its 6 words, and a huge length with nothing behind
    // it.
    for (const Words& damaged :
         {Words{2, REPEAT | 6, 9}, {2, REPEAT | 4, 9}, {3, 5, 1, 2}, {1, REPEAT | 5}, {6, 5, 1}, {~0U}}) {
        EXPECT_THROW(read(damaged), std::runtime_error);
    }
}

TEST_F(SpriteDrawing, AnAtlasIsAskedForOnceAndDrawnWhenItComes)
{
    std::vector<SpriteAtlas::Answer> answers;
    SpriteAtlas::OnRequest.AddListener([&answers](const std::string& name, const SpriteAtlas::Answer& answer) {
        EXPECT_EQ(name, "menu");
        // Keeping the answer back leaves the atlas pending, which lets the test see that a second
        // step does not ask again and that nothing is drawn meanwhile.
        answers.push_back(answer);
    });
    Square(RED);
    Step(2);
    EXPECT_TRUE(Shows(BLACK));
    ASSERT_EQ(answers.size(), 1U);
    answers[0](SpriteAtlas::Find("menu"));
    EXPECT_TRUE(Shows(RED));
}

TEST_F(SpriteDrawing, AFigureStandsOnItsPivotAndFlipsAboutIt)
{
    auto& slime = Make<SpriteRenderer>();
    slime.sprite = Sprite("field/slime-idle");
    // A full overlay paints the figure in one colour, so the test doesn't depend on its picture.
    // The pivot is in the lowest quarter, so most of the figure stands above the origin until it
    // is flipped.
    slime.OwnMaterial()->SetColor(PropertyId::OverlayColor, RED);
    slime.Object().SetLocalScale(10);
    EXPECT_TRUE(Shows(RED, {0, 4, 0}));
    EXPECT_TRUE(Shows(BLACK, {0, -4, 0}));
    slime.flipY = true;
    EXPECT_TRUE(Shows(RED, {0, -4, 0}));
}

TEST_F(SpriteDrawing, ANineSliceKeepsItsCornersAtAnySize)
{
    SpriteRenderer& panel = Square(RED);
    panel.sprite = Sprite("menu/white-rounded");
    // Scaled by 10, the panel reaches 9 to the side and 14 up. The first point is 0.3 from both
    // edges and falls in the rounded corner; the others are 0.5 from one edge but well away from
    // the corner, where a stretched corner could cut them.
    panel.size = Vector2(1.8F, 2.8F);
    panel.Object().SetLocalScale(10);
    EXPECT_TRUE(Shows(BLACK, {8.7F, 13.7F, 0}));
    EXPECT_TRUE(Shows(RED, {8.5F, 10.7F, 0}));
    EXPECT_TRUE(Shows(RED, {5.7F, 13.5F, 0}));
}

TEST_F(SpriteDrawing, AtAQuarterOfItsSizeEveryTexelStillCounts)
{
    auto& icon = Make<SpriteRenderer>();
    icon.sprite = Sprite("menu/icon-swords");
    icon.Object().SetLocalScale(2.5F);
    float expected = 0;
    for (const PackedColor& texel : ReadTexels(icon.sprite).colors) {
        // The texel's green, weighted by its alpha, is what it adds over black. At a quarter of
        // the size 4 by 4 texels share a pixel, hence the 16.
        expected += static_cast<float>(texel[1] * texel[3]) / 255 / 16;
    }
    // A single sample would meet other texels at each shift, and the icon would twinkle.
    for (const float shift : {0.0F, 0.025F, 0.05F, 0.075F}) {
        // At 10 pixels a unit a shift of 0.025 is a quarter of a pixel, which is one texel.
        icon.Object().SetPosition({shift, shift, 0});
        const Picture picture = Capture::WholeScreen();
        float light = 0;
        for (std::size_t green = 1; green < picture.pixels.size(); green += 3) {
            light += static_cast<float>(picture.pixels[green]);
        }
        EXPECT_NEAR(light / expected, 1, 0.002F);
    }
}

TEST_F(SpriteDrawing, PagesOfOneFamilyTakeTurnsInTheSameMemory)
{
    SpriteRenderer& ground = Square(Colors::WHITE);
    const auto show = [&ground](const char* key) {
        ground.sprite = Sprite(key);
        return Capture::WholeScreen().pixels;
    };
    const auto meadow = show("backdrop/ground-meadow");
    // The steps let the memory in use settle before it is measured.
    Step(15);
    const std::size_t bytes = Graphics::Statistics().textureBytes;

    EXPECT_TRUE(show("backdrop/ground-dunes") != meadow);
    EXPECT_TRUE(show("backdrop/home") != meadow);
    // Equal pixels show that the meadow was loaded again in full after other pages had taken its
    // place.
    EXPECT_TRUE(show("backdrop/ground-meadow") == meadow);
    Step();
    EXPECT_EQ(Graphics::Statistics().textureBytes, bytes);
}

TEST_F(SpriteDrawing, ACaptureIsSavedAsAnRgbPngOfTheAskedSize)
{
    const std::filesystem::path file = settings.dataFolder / "shots" / "screen.png";
    // In a PNG the IHDR name starts at byte 12, after the signature and the chunk's length. The
    // sizes 0x64 and 0x96 are 100 and 150, half of the 200 by 300 screen. The expected string
    // needs its length of 14 because it contains zero bytes.
    SaveScreenshot(file, 0.5F);
    // The header's width, height, bits a channel and colour type.
    EXPECT_EQ(Files::Read(file).substr(12, 14), std::string("IHDR\0\0\0\x64\0\0\0\x96\x08\x02", 14));
    EXPECT_THROW(Capture::CameraView(*camera, 0, 100), std::runtime_error);
}

} // namespace
} // namespace Testing
