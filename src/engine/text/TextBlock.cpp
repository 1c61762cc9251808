#include "engine/text/TextBlock.h"

#include "engine/core/Context.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

// In texels: how far past its edge a coat still shows when the text is small.
constexpr float SOFT_EDGE = 4;

// Kept from text to text, so that drawing allocates nothing.
struct GlyphScratch {
    std::vector<Vertex> vertices;
};

// One coat of paint over a text's glyphs.
struct Coat {
    GlyphStyle style;
    Vector2 corner;
    Color color;
    bool usesTagColors = false;
};

void AddQuad(std::vector<Vertex>& vertices, const PlacedLetter& placed, const Coat& coat, float trimTexels)
{
    const std::optional<Color>& tag = placed.letter.color;
    const Color own = coat.usesTagColors && tag ? *tag : coat.color;
    const Color color = own.WithAlpha(coat.color.a * (tag ? tag->a : 1));

    const Vector2 texels(placed.glyph->width, placed.glyph->height);
    const Vector2 trim = placed.quad.Size() / texels * trimTexels;
    const Vector2 min = coat.corner + placed.quad.min + trim;
    const Vector2 max = coat.corner + placed.quad.max - trim;
    const Vector2 first = Vector2(placed.glyph->x, placed.glyph->y) + trimTexels;
    const Vector2 last = first + texels - 2 * trimTexels;
    vertices.insert(vertices.end(), {{{min.x, min.y, 0}, {first.x, last.y}, color},
                                     {{min.x, max.y, 0}, first, color},
                                     {{max.x, max.y, 0}, {last.x, first.y}, color},
                                     {{max.x, min.y, 0}, last, color}});
}

void Paint(DrawList& list, std::span<const PlacedLetter> letters, const Coat& coat)
{
    if (letters.empty()) {
        return;
    }
    const Font& font = Font::Get();
    std::vector<Vertex>& vertices = Context::Get<GlyphScratch>().vertices;
    for (const bool isBold : {false, true}) {
        GlyphStyle style = coat.style;
        style.weight += isBold ? TextLayout::BOLD_WEIGHT * font.EmTexels() : 0;
        // A frame costs what it blends, so the margin that this coat cannot reach is left out.
        const float trimTexels = std::max(0.0F, font.Field().spread - style.weight - style.outlineWidth - SOFT_EDGE);
        vertices.clear();
        for (const PlacedLetter& placed : letters) {
            if (placed.glyph != nullptr && placed.letter.isBold == isBold) {
                AddQuad(vertices, placed, coat, trimTexels);
            }
        }
        list.AddGlyphs(font.Field(), style, vertices);
    }
}

} // namespace

struct TextBlock::Cache {
    TextStyle style;
    Vector2 boxSize;
    TextLayout layout;
};

TextBlock::TextBlock(std::string_view text, float size) : style{.size = size}, _text(text) {}

TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string_view text)
{
    if (_text != text) {
        _text = text;
        _cache.reset();
    }
}

const TextLayout& TextBlock::LayoutFor(Vector2 boxSize) const
{
    if (_cache == nullptr || _cache->style != style || _cache->boxSize != boxSize) {
        _cache = std::make_unique<Cache>(style, boxSize, TextLayout::Of(_text, style, boxSize));
    }
    return _cache->layout;
}

void TextBlock::DrawText(DrawList& list, const Rect& box, Color color) const
{
    if (_text.empty() || color.a <= 0) {
        return;
    }
    const TextLayout& layout = LayoutFor(box.Size());

    // The ink lies under the letters in layers, which would darken a fading text if it did not fade sooner.
    const Color ink = outline.color.WithAlpha(outline.color.a * color.a * color.a);
    const GlyphStyle thickened{.weight = outline.width * Font::Get().EmTexels()};
    if (outline.drop > 0) {
        Paint(list, layout.letters, {thickened, box.min - Vector2(0, outline.drop * layout.size), ink});
    }
    std::span<const PlacedLetter> letters = layout.letters;
    if (outline.width > 0 && !letters.empty()) {
        // Between the others' ink and their colour, one letter can have both in a single coat. That halves the cost
        // of a one-digit damage number.
        const GlyphStyle inked{outline.color.WithAlpha(outline.color.a * color.a), thickened.weight};
        Paint(list, letters.subspan(1), {thickened, box.min, ink});
        Paint(list, letters.first(1), {inked, box.min, color, true});
        letters = letters.subspan(1);
    }
    Paint(list, letters, {{}, box.min, color, true});

    for (const PlacedLetter& placed : layout.letters) {
        if (placed.glyph == nullptr && placed.letter.spriteIndex < inlineSprites.size()) {
            const Brush brush{inlineSprites[placed.letter.spriteIndex], Colors::WHITE.WithAlpha(color.a)};
            list.AddSprite(brush, {box.min + placed.quad.min, box.min + placed.quad.max});
        }
    }
}

} // namespace Engine
