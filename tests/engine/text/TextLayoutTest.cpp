/*
 * Checks how text becomes letters and how these are laid out in a box. The first tests look at
 * ParseRichText alone, with its tags, colours and damaged bytes. The others measure with WidthOf
 * and build their boxes from the result, so they depend on proportions and not on the exact widths
 * of the font.
 */
#include "engine/text/TextLayout.h"
#include "engine/canvas/Anchor.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Testing;

namespace {

using TextLayoutTest = EngineTest;

std::u32string Shown(std::string_view text)
{
    std::u32string shown;
    for (const Letter& letter : ParseRichText(text)) {
        shown += letter.character;
    }
    return shown;
}

// The empty box does not matter, since preferredSize is the size the text would like to have,
// before any shrinking.
float WidthOf(std::string_view text)
{
    return TextLayout::Of(text, {.size = 100}, {}).preferredSize.x;
}

TEST(RichTextTest, WhatIsNoTagOrNoSoundCharacterStillShows)
{
    // A closing tag without an opening one vanishes, while malformed tags stay as text. A sprite
    // takes one placeholder character. A stray byte and a sequence cut short show one question
    // mark each, so "\xE2\x80" gives one and not two.
    const std::vector<std::pair<std::string_view, std::u32string>> cases{
        {"<b>a</b></color>b", U"ab"},
        {"1 < 2 <b>></b>", U"1 < 2 >"},
        {"<color=#12>x<sprite=>", U"<color=#12>x<sprite=>"},
        {"<sprite=0>5<", U"\uFFFC5<"},
        {"café ×2…", U"café ×2…"},
        {"a\x80z\xE2\x80", U"a?z?"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Shown(text), shown) << text;
    }
}

TEST(RichTextTest, ColoursNest)
{
    const std::vector<Letter> letters = ParseRichText("<color=#FF0000>a<color=#00ff0000><b>b</b></color>c</color>d");
    ASSERT_EQ(letters.size(), 4U);
    // Eight digits end with the alpha, so 00ff0000 is green with an alpha of zero.
    EXPECT_EQ(letters[1].color, Colors::GREEN.WithAlpha(0));
    EXPECT_TRUE(letters[1].isBold && !letters[2].isBold);
    // Closing the inner colour brings back the outer one, and after the last closing tag a letter
    // has no colour at all.
    EXPECT_EQ(letters[2].color, Colors::RED);
    EXPECT_FALSE(letters[3].color);
}

TEST_F(TextLayoutTest, PairsAreKernedAcrossTagsAndUnknownCharactersShow)
{
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 2);
    EXPECT_EQ(WidthOf("A<color=#FF0000>V</color>"), WidthOf("AV"));
    EXPECT_EQ(WidthOf("猫"), WidthOf("?"));
}

TEST_F(TextLayoutTest, LinesBreakBetweenWords)
{
    // A minScale of 1 rules out shrinking, so a line that is too long has to break or overflow.
    const TextStyle style{.size = 100, .wraps = true, .minScale = 1};
    const Vector2 box(WidthOf("Two faces"), 1000);
    // Spaces at the end of a line take no room, and an empty line counts. A word wider than the
    // box gets a line of its own and overflows.
    const std::vector<std::pair<std::string_view, int>> cases{
        {"Two faces", 1}, {"Two faces   ", 1},     {"Two faces hit", 2}, {"Two faces Two faces Two", 3}, {"a\n\nb", 3},
        {" ", 1},         {"a Thunderstorm b", 3},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = TextLayout::Of(text, style, box);
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_EQ(layout.overflows, text == "a Thunderstorm b") << text;
    }
}

TEST_F(TextLayoutTest, ALongTextShrinksJustEnoughAndNoFurtherThanAllowed)
{
    const float width = WidthOf("Gunslinger");
    const TextLayout fitted = TextLayout::Of("Gunslinger", {.size = 100}, {width * 0.81F, 100});
    // A box of 81 percent of the width needs a size of about 81, and up to one less is accepted.
    EXPECT_NEAR(fitted.size, 80, 1);
    EXPECT_FALSE(fitted.overflows);
    EXPECT_EQ(fitted.preferredSize.x, width);

    const TextLayout squeezed = TextLayout::Of("Gunslinger", {.size = 100}, {width * 0.2F, 100});
    // Fitting would take a size of 20, but shrinking stops at 60, so the text overflows.
    EXPECT_NEAR(squeezed.size, 60, 0.01);
    EXPECT_TRUE(squeezed.overflows);
}

TEST_F(TextLayoutTest, CapitalsSitWhereTheyAreAligned)
{
    const auto centerOf = [](Vector2 alignment) {
        const TextLayout layout = TextLayout::Of("H", {.size = 100, .alignment = alignment}, {400, 300});
        return Vector3(layout.letters.at(0).quad.Center(), 0);
    };
    EXPECT_TRUE(IsNear(centerOf(Anchor::CENTER), {200, 150, 0}, 1.5F));
    EXPECT_TRUE(IsNear(centerOf(Anchor::TOP_RIGHT), {400 - WidthOf("H") / 2, 250, 0}, 1.5F));
}

} // namespace
