// The baked font, as the baking tool writes it and `Font` reads it: a header; the glyphs, in rising order of their
// characters; the kerning of every pair of them as 16-bit numbers, a row for each left glyph; then the distance field,
// a byte a texel from the top down; and last the seal of engine/storage/Seal.h.
#pragma once

#include <cstdint>

namespace Engine::FontFile {

// Kerning is given in this many parts of an em.
constexpr int KERNING_UNITS = 1000;

struct Header {
    static constexpr std::uint32_t SIGNATURE = 0x31544E46; // "FNT1"

    std::uint32_t signature = SIGNATURE;
    std::uint32_t glyphCount = 0;
    std::uint32_t fieldWidth = 0;
    std::uint32_t fieldHeight = 0;
    // In texels.
    float emTexels = 0;
    float spread = 0;
    // In ems.
    float capHeight = 0;
};

struct Glyph {
    char32_t character = 0;
    // In ems.
    float advance = 0;
    // In texels: its place in the field, the spread around it included, and from the pen to its upper-left corner.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
};

} // namespace Engine::FontFile
