// Where each letter of a text goes in a box: kerned, broken into lines, shrunk to fit and aligned.
#pragma once

#include "engine/math/Rect.h"
#include "engine/text/FontFile.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace Engine {

struct PlacedLetter {
    Letter letter;
    // Null for an inline sprite.
    const FontFile::Glyph* glyph = nullptr;
    // The quad to draw, from the box's lower-left corner.
    Rect quad;
};

struct TextLayout {
    // How much thicker the strokes of a bold letter are on each side, in ems.
    static constexpr float BOLD_WEIGHT = 0.012F;

    // A box of no size is a point to align about.
    static TextLayout Of(std::string_view text, const TextStyle& style, Vector2 boxSize);

    // Those that show: no spaces or line breaks.
    std::vector<PlacedLetter> letters;
    // At the style's own size, before any shrinking.
    Vector2 preferredSize{0};
    float size = 0;
    int lineCount = 0;
    bool overflows = false;
};

} // namespace Engine
