// Bakes a font into the file that `engine/text/FontFile.h` describes: bake_font FONT OUTPUT
#include "engine/storage/Seal.h"
#include "engine/text/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace FontFile = Engine::FontFile;

// The pixel size at which glyphs are rendered, and the divisor that turns their advances into
// shares of an em.
constexpr int EM_TEXELS = 72;
// Room for the widest outline, and for its soft edge when the text is small.
constexpr int SPREAD = 12;
// The field has a fixed width and grows downwards as Pack adds shelves, so a glyph must not be
// wider than this.
constexpr int FIELD_WIDTH = 1024;
constexpr int GAP = 1;

// A glyph's record with its distance texels, stored row after row without padding. A character
// without an outline has no texels.
struct Bitmap {
    FontFile::Glyph glyph;
    std::vector<std::uint8_t> texels;
};

void Check(FT_Error error, const std::string& what)
{
    if (error != 0) {
        throw std::runtime_error("cannot " + what + " (FreeType error " + std::to_string(error) + ")");
    }
}

// Latin-1, then the dashes, curly quotes, bullet and ellipsis; in rising order.
std::vector<char32_t> Characters()
{
    // The gap from U+007F to U+009F holds control characters and is skipped. That leaves 95 + 96
    // characters, and the 8 added below make 199.
    std::vector<char32_t> characters;
    for (char32_t character = U' '; character <= U'ÿ'; ++character) {
        if (character <= U'~' || character >= U'\u00A0') {
            characters.push_back(character);
        }
    }
    characters.insert(characters.end(), {U'–', U'—', U'‘', U'’', U'“', U'”', U'•', U'…'});
    return characters;
}

// Loads one character into the face's single glyph slot and copies out what is needed, because the
// next load overwrites the slot.
Bitmap Render(FT_Face face, char32_t character)
{
    const std::string name = "character " + std::to_string(character);
    // Hinting would fit the outline to the pixel grid of this one size, while the field is meant
    // to be scaled.
    Check(FT_Load_Char(face, character, FT_LOAD_NO_HINTING), "load " + name);
    FT_GlyphSlot slot = face->glyph;

    Bitmap bitmap;
    bitmap.glyph.character = character;
    // FreeType gives this advance in 16.16 fixed point, in pixels. An advance of 36 pixels arrives
    // as 2359296; divided by 65536 and then by 72 it becomes 0.5 em.
    bitmap.glyph.advance = static_cast<float>(slot->linearHoriAdvance) / 65536 / EM_TEXELS;
    // A space, for one, has an advance but nothing to draw.
    if (slot->outline.n_points == 0) {
        return bitmap;
    }
    // Measuring from a plain rendering, rather than from the curves, is not fooled by contours that overlap.
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL), "render " + name);
    // The slot already holds a bitmap by now, so FreeType measures it with its "bsdf" module, the
    // one whose spread Bake sets.
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF), "measure " + name);

    bitmap.glyph.left = slot->bitmap_left;
    bitmap.glyph.top = slot->bitmap_top;
    bitmap.glyph.width = static_cast<int>(slot->bitmap.width);
    bitmap.glyph.height = static_cast<int>(slot->bitmap.rows);
    for (int row = 0; row < bitmap.glyph.height; ++row) {
        // The pitch is the distance between rows in the buffer and can exceed the width, so rows
        // are copied one at a time to drop the padding.
        const std::uint8_t* start = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
        bitmap.texels.insert(bitmap.texels.end(), start, start + bitmap.glyph.width);
    }
    return bitmap;
}

// Lays the bitmaps on shelves, the tallest first, and gives the field's texels.
std::vector<std::uint8_t> Pack(std::vector<Bitmap>& bitmaps)
{
    // Only pointers are sorted. The bitmaps keep the order of the characters, which the glyph
    // records and the kerning table share.
    std::vector<Bitmap*> byHeight;
    byHeight.reserve(bitmaps.size());
    for (Bitmap& bitmap : bitmaps) {
        byHeight.push_back(&bitmap);
    }
    std::ranges::sort(byHeight, std::greater{}, [](const Bitmap* bitmap) { return bitmap->glyph.height; });

    std::vector<std::uint8_t> field;
    // Starting at the full width makes the first glyph open a shelf.
    int x = FIELD_WIDTH;
    int y = 0;
    for (Bitmap* bitmap : byHeight) {
        FontFile::Glyph& glyph = bitmap->glyph;
        // A shelf is as tall as its first glyph, and as heights only fall from there, whatever
        // follows fits. If the first is 80 high, the field grows by 81 rows and the next shelf
        // starts at y = 81.
        if (x + glyph.width > FIELD_WIDTH) {
            x = 0;
            y = static_cast<int>(field.size()) / FIELD_WIDTH;
            field.resize(field.size() + static_cast<std::size_t>(glyph.height + GAP) * FIELD_WIDTH);
        }
        glyph.x = x;
        glyph.y = y;
        for (int row = 0; row < glyph.height; ++row) {
            std::copy_n(&bitmap->texels[static_cast<std::size_t>(row) * glyph.width], glyph.width,
                        &field[(y + row) * FIELD_WIDTH + x]);
        }
        x += glyph.width + GAP;
    }
    return field;
}

// The font keeps its kerning in tables that FreeType does not read, so each pair is shaped and measured.
std::vector<std::int16_t> MeasureKerning(const char* fontPath, std::span<const char32_t> characters)
{
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(fontPath), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    const std::shared_ptr<hb_font_t> font(hb_font_create(face.get()), hb_font_destroy);
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    // Advances then come out in KERNING_UNITS to the em, independent of the size at which the
    // glyphs are rendered.
    hb_font_set_scale(font.get(), FontFile::KERNING_UNITS, FontFile::KERNING_UNITS);

    // Gives the change that shaping makes to the left glyph's advance. If it is 600 alone and 560
    // before the right glyph, the kerning is -40.
    const auto kern = [&](char32_t left, char32_t right) {
        const hb_codepoint_t pair[] = {left, right};
        // One buffer serves all pairs, so the last pair has to be cleared first. Clearing also
        // drops the script and direction, which are guessed anew because shaping needs them.
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        // A pair that does not come out as two glyphs has no advance between them to compare, so
        // it counts as unkerned.
        const bool isLigature = count != 2;
        return isLigature ? 0 : positions[0].x_advance - hb_font_get_glyph_h_advance(font.get(), glyphs[0].codepoint);
    };
    // The table is square, with a row for each left character: the pair (i, j) of n characters is
    // at i * n + j.
    std::vector<std::int16_t> kerning;
    for (const char32_t left : characters) {
        for (const char32_t right : characters) {
            kerning.push_back(static_cast<std::int16_t>(kern(left, right)));
        }
    }
    return kerning;
}

// Copies the values' memory as it stands, so T must be trivially copyable, and the file takes on
// this machine's byte order and struct layout.
template <class T>
void Append(std::string& bytes, const T* values, std::size_t count)
{
    bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

void Bake(const char* fontPath, const char* outputPath)
{
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start FreeType");
    // Closing the library also frees the faces opened from it, so the face needs no owner of its
    // own.
    const std::shared_ptr<FT_LibraryRec_> libraryOwner(library, FT_Done_FreeType);
    Check(FT_Property_Set(library, "bsdf", "spread", &SPREAD), "set the spread");
    FT_Face face = nullptr;
    Check(FT_New_Face(library, fontPath, 0, &face), std::string("open ") + fontPath);
    Check(FT_Set_Pixel_Sizes(face, 0, EM_TEXELS), "set the size");

    const std::vector<char32_t> characters = Characters();
    std::vector<Bitmap> bitmaps;
    bitmaps.reserve(characters.size());
    for (const char32_t character : characters) {
        bitmaps.push_back(Render(face, character));
    }
    const std::vector<std::uint8_t> field = Pack(bitmaps);
    const std::vector<std::int16_t> kerning = MeasureKerning(fontPath, characters);

    // Unscaled metrics are in font units, so dividing by units_per_EM gives a share of the em:
    // 1400 of 2000 is 0.7. This load replaces the slot's contents, which Render has copied by now.
    Check(FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE), "measure the capitals");
    const FontFile::Header header{
        .glyphCount = static_cast<std::uint32_t>(bitmaps.size()),
        .fieldWidth = FIELD_WIDTH,
        .fieldHeight = static_cast<std::uint32_t>(field.size() / FIELD_WIDTH),
        .emTexels = EM_TEXELS,
        .spread = SPREAD,
        .capHeight = static_cast<float>(face->glyph->metrics.height) / static_cast<float>(face->units_per_EM),
    };

    // The order is header, glyph records, kerning, field. The seal comes last because it is
    // computed over all the bytes before it.
    std::string bytes;
    Append(bytes, &header, 1);
    for (const Bitmap& bitmap : bitmaps) {
        Append(bytes, &bitmap.glyph, 1);
    }
    Append(bytes, kerning.data(), kerning.size());
    Append(bytes, field.data(), field.size());
    // Flushing inside the condition brings out a failed write while it can still be reported.
    if (!(std::ofstream(outputPath, std::ios::binary) << bytes << Engine::Seal::Of(bytes) << std::flush)) {
        throw std::runtime_error(std::string("cannot write ") + outputPath);
    }
}

} // namespace

int main(int argumentCount, char** arguments)
{
    try {
        if (argumentCount != 3) {
            throw std::runtime_error("give a font file and the file to write");
        }
        Bake(arguments[1], arguments[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bake_font: " << error.what() << '\n';
        return 1;
    }
}
