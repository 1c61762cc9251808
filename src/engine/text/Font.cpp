/*
 * Loads the baked font from the content folder, once its seal has been checked, and answers
 * lookups from the arrays it fills. The reads follow the order of the file, and the header's
 * counts give the size of each. A glyph's position in its array also serves as its row and column
 * in the kerning table.
 */
#include "engine/text/Font.h"

#include "engine/application/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Seal.h"

#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::size_t MOST_GLYPHS = 1024;
constexpr std::size_t LONGEST_SIDE = 4096;

// Too short a file leaves the remaining values at their defaults and the stream failed, which the
// caller has to check.
template <class T>
std::vector<T> Read(std::istream& file, std::size_t count)
{
    std::vector<T> values(count);
    file.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(count * sizeof(T)));
    return values;
}

} // namespace

Font::Font()
{
    const std::filesystem::path path = Application::Settings().contentFolder / "text.font";
    std::istringstream file(Seal::Open(Files::Read(path)).value_or(""));
    _header = Read<FontFile::Header>(file, 1).front();

    const std::size_t count = _header.glyphCount;
    // Checked before the counts size any array: the kerning grows with their square, to 1,048,576
    // entries for 1024 glyphs.
    const bool isSound = _header.signature == FontFile::Header::SIGNATURE && count > 0 && count <= MOST_GLYPHS
                         && std::max(_header.fieldWidth, _header.fieldHeight) <= LONGEST_SIDE;
    if (isSound) {
        _glyphs = Read<Glyph>(file, count);
        _kerning = Read<std::int16_t>(file, count * count);
        _field = {.kind = Texture::Kind::DistanceField,
                  .width = static_cast<int>(_header.fieldWidth),
                  .height = static_cast<int>(_header.fieldHeight),
                  .texels = Read<std::uint8_t>(file, std::size_t{_header.fieldWidth} * _header.fieldHeight),
                  .spread = _header.spread};
    }
    // A failed stream stays failed, so this one test covers all the reads above.
    if (!isSound || !file) {
        throw std::runtime_error("The font " + path.string() + " is damaged");
    }
}

const Font& Font::Get()
{
    return Context::Get<Font>();
}

const Font::Glyph& Font::GlyphOf(char32_t character) const
{
    const auto found = std::ranges::lower_bound(_glyphs, character, {}, &Glyph::character);
    if (found != _glyphs.end() && found->character == character) {
        return *found;
    }
    // Recurses once at most: a font without a question mark gives its first glyph, which exists
    // because the count is above 0.
    return character != U'?' ? GlyphOf(U'?') : _glyphs.front();
}

float Font::Kerning(const Glyph& left, const Glyph& right) const
{
    // Both glyphs must be references into the array, as GlyphOf returns them. With 100 glyphs,
    // left 2 and right 5 give entry 205, where -50 means -0.05 em.
    const auto row = static_cast<std::size_t>(&left - _glyphs.data());
    const auto column = static_cast<std::size_t>(&right - _glyphs.data());
    return static_cast<float>(_kerning[row * _glyphs.size() + column]) / FontFile::KERNING_UNITS;
}

} // namespace Engine
