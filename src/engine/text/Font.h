// The game's one font. The context owns it, and reads it on first use.
#pragma once

#include "engine/render/sprites/Texture.h"
#include "engine/text/FontFile.h"

namespace Engine {

class Font final {
public:
    using Glyph = FontFile::Glyph;

    // Throws when the baked font is missing or damaged.
    Font();
    static const Font& Get();

    // A character that the font lacks shows as a question mark.
    const Glyph& GlyphOf(char32_t character) const;
    // In ems.
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapHeight() const { return _header.capHeight; }

    float EmTexels() const { return _header.emTexels; }
    const Texture& Field() const { return _field; }

private:
    FontFile::Header _header;
    std::vector<Glyph> _glyphs;
    std::vector<std::int16_t> _kerning;
    Texture _field;
};

} // namespace Engine
