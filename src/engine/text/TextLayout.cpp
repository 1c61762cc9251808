/*
 * Turns a text into placed letters with y pointing up. The pieces are measured once in ems, so
 * trying another font size needs only new line breaks. If the text overflows its box, the size is
 * lowered step by step until it fits or reaches the smallest allowed. Only the lines of the last
 * try are placed.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <limits>
#include <span>
#include <utility>

namespace Engine {
namespace {

// In ems.
constexpr float PICTURE_ADVANCE = 1.05F;
// Keeps a text that fits exactly from wrapping or shrinking through float error.
constexpr float ROUNDING = 1e-3F;

// As a share of the style's size. It is also the least scale, which keeps the size above 0, as the
// divisions by it need.
constexpr float SHRINK_STEP = 0.02F;

// A letter with its measures in ems. The kerning lies between it and the letter before, and lapses at a line's start.
struct Piece {
    Letter letter;
    const Font::Glyph* glyph = nullptr;
    float kerning = 0;
    float advance = 0;
};

struct Line {
    std::span<const Piece> pieces;
    float width = 0;
};

std::vector<Piece> Measure(std::string_view text, const Font& font)
{
    std::vector<Piece> pieces;
    for (const Letter& letter : ParseRichText(text)) {
        Piece piece{.letter = letter, .advance = PICTURE_ADVANCE};
        if (letter.character != Letter::PICTURE) {
            piece.glyph = &font.GlyphOf(letter.character);
            // Thickened strokes reach out on both sides, hence twice the weight.
            piece.advance = piece.glyph->advance + (letter.isBold ? 2 * TextLayout::BOLD_WEIGHT : 0);
            if (!pieces.empty() && pieces.back().glyph != nullptr) {
                piece.kerning = font.Kerning(*pieces.back().glyph, *piece.glyph);
            }
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// Words stay whole: one that is wider than the room gets a line of its own, and sticks out.
std::vector<Line> BreakLines(std::span<const Piece> pieces, float room)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    float pen = 0;
    // The line so far up to its last whole word, without the spaces behind it.
    Line upToLastWord;
    std::size_t wordStart = 0;

    // Runs one step past the end, where a made-up line break closes the last line. So there is at
    // least one line, and a text that ends in a break has an empty one last.
    for (std::size_t i = 0; i <= pieces.size(); ++i) {
        const char32_t character = i < pieces.size() ? pieces[i].letter.character : U'\n';
        const bool endsWord = (character == U' ' || character == U'\n') && i > wordStart;
        // With room for 5 and letters and spaces 1 wide, "aaa bbb" is at 7 when its second word
        // ends. The line "aaa" is stored and the scan goes back to the first "b". The stored run
        // is then empty, so the same word cannot send it back twice.
        if (endsWord && pen > room + ROUNDING && !upToLastWord.pieces.empty()) {
            lines.push_back(std::exchange(upToLastWord, {}));
            start = wordStart;
            i = wordStart - 1;
            pen = 0;
            continue;
        }
        if (endsWord) {
            upToLastWord = {pieces.subspan(start, i - start), pen};
        }
        if (character == U'\n') {
            lines.push_back(std::exchange(upToLastWord, {}));
            start = wordStart = i + 1;
            pen = 0;
        } else {
            pen += (i > start ? pieces[i].kerning : 0) + pieces[i].advance;
            wordStart = character == U' ' ? i + 1 : wordStart;
        }
    }
    return lines;
}

// In ems. A line is one em tall, with its capitals in the middle.
Vector2 ExtentOf(const std::vector<Line>& lines, float lineSpacing)
{
    // Needs at least one line, which BreakLines provides. Three lines at a spacing of 1.2 are 3.4
    // ems tall.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + static_cast<float>(lines.size() - 1) * lineSpacing};
}

// In ems, from the pen.
Rect QuadOf(const Piece& piece, const Font& font)
{
    if (piece.glyph == nullptr) {
        // A picture is one em square, centred in its advance and on the middle of the capitals.
        const Vector2 center(piece.advance / 2, font.CapHeight() / 2);
        return {center - 0.5F, center + 0.5F};
    }
    const Font::Glyph& glyph = *piece.glyph;
    // The glyph's top is measured up from the baseline, so taking off its height gives the lower
    // edge.
    const Vector2 corner = Vector2(glyph.left, glyph.top - glyph.height) / font.EmTexels();
    return {corner, corner + Vector2(glyph.width, glyph.height) / font.EmTexels()};
}

void PlaceLine(const Line& line, Vector2 pen, const Font& font, TextLayout& layout)
{
    for (const Piece& piece : line.pieces) {
        pen.x += &piece != line.pieces.data() ? piece.kerning * layout.size : 0;
        // An empty quad is not stored, but its advance below still moves the pen.
        if (const Rect quad = QuadOf(piece, font); !quad.IsEmpty()) {
            const Rect placed{pen + quad.min * layout.size, pen + quad.max * layout.size};
            layout.letters.push_back({piece.letter, piece.glyph, placed});
        }
        pen.x += piece.advance * layout.size;
    }
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vector2 boxSize)
{
    if (text.empty() || style.size <= 0) {
        return {};
    }
    const Font& font = Font::Get();
    const std::vector<Piece> pieces = Measure(text, font);
    const bool hasBox = boxSize != Vector2(0);

    TextLayout layout;
    std::vector<Line> lines;
    Vector2 extent(0);
    const auto trySize = [&](float size) {
        // The room is in ems and grows as the size falls: a box 200 wide holds 10 ems at size 20
        // and 12.5 at 16. The lines must therefore be broken anew for each size.
        lines = BreakLines(pieces, hasBox && style.wraps ? boxSize.x / size : std::numeric_limits<float>::max());
        extent = ExtentOf(lines, style.lineSpacing) * size;
        const Vector2 excess = (extent - boxSize) / size;
        layout.size = size;
        layout.overflows = hasBox && std::max(excess.x, excess.y) > ROUNDING;
    };
    trySize(style.size);
    // Taken before any shrinking, so it tells what the text wants at its full size.
    layout.preferredSize = extent;
    // A size of 40 with a least scale of 0.5 goes down by 0.8 a step and stops at exactly 20, even
    // if the text still overflows there.
    const float smallest = style.size * std::max(style.minScale, SHRINK_STEP);
    while (layout.overflows && layout.size > smallest) {
        trySize(std::max(smallest, layout.size - style.size * SHRINK_STEP));
    }

    // In a box 100 high, a text 40 high with an alignment of 0.5 has its top at 70 and its bottom
    // at 30.
    const float top = (boxSize.y - extent.y) * style.alignment.y + extent.y;
    // With capitals 0.7 em high the baseline lies 0.85 em below the line's top, which leaves 0.15
    // em both above and below them.
    float baseline = top - (1 + font.CapHeight()) / 2 * layout.size;
    for (const Line& line : lines) {
        PlaceLine(line, {(boxSize.x - line.width * layout.size) * style.alignment.x, baseline}, font, layout);
        baseline -= style.lineSpacing * layout.size;
    }
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

} // namespace Engine
