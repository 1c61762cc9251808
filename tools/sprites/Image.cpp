/*
 * Trims, copies, enlarges and encodes pictures held as rows of 32-bit pixels. Coordinates go
 * unchecked to At, so callers must keep areas inside the picture. Saving turns each row by itself
 * into words, where a long run of one colour shrinks to two words and the other pixels are copied
 * behind a count.
 */
#include "sprites/Image.h"

#include "engine/render/sprites/PageFile.h"

#include <algorithm>
#include <fstream>

namespace Bake {
namespace {

// A shorter repeat would take more words than it saves.
constexpr int SHORTEST_REPEAT = 4;

// Five pixels A followed by B and C become five words: 5 with the REPEAT flag, A, then 2, B, C.
std::vector<std::uint32_t> EncodeRow(std::span<const Image::Pixel> row)
{
    std::vector<std::uint32_t> words;
    auto pending = row.begin();
    // Writes the pixels from pending up to end as one literal stretch, and nothing if there are
    // none, so no zero count is stored. The caller moves pending on.
    const auto flush = [&words, &pending](auto end) {
        if (end != pending) {
            words.push_back(static_cast<std::uint32_t>(end - pending));
            words.insert(words.end(), pending, end);
        }
    };
    for (auto start = row.begin(); start != row.end();) {
        const auto end = std::find_if(start, row.end(), [start](Image::Pixel pixel) { return pixel != *start; });
        if (end - start >= SHORTEST_REPEAT) {
            flush(start);
            words.insert(words.end(), {static_cast<std::uint32_t>(end - start) | Engine::PageFile::REPEAT, *start});
            pending = end;
        }
        start = end;
    }
    flush(row.end());
    return words;
}

} // namespace

Image::Image(int width, int height) : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height)
{
}

bool Image::IsClear(Area area) const
{
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (At(x, y) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Trims clear rows and columns from each side but stops at one pixel, so even a wholly clear
// picture yields an area that is not empty.
Area Image::PaintedArea(int margin) const
{
    int left = 0;
    int top = 0;
    int right = _width;
    int bottom = _height;
    while (bottom - top > 1 && IsClear({0, top, _width, 1})) {
        ++top;
    }
    while (bottom - top > 1 && IsClear({0, bottom - 1, _width, 1})) {
        --bottom;
    }
    while (right - left > 1 && IsClear({left, 0, 1, _height})) {
        ++left;
    }
    while (right - left > 1 && IsClear({right - 1, 0, 1, _height})) {
        --right;
    }
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    // The left and top already include the margin here. Paint from 10 to 30 in a width of 100,
    // with a margin of 4, gives left 6 and width 34 - 6 = 28.
    return {left, top, std::min(right + margin, _width) - left, std::min(bottom + margin, _height) - top};
}

void Image::Paste(const Image& source, Area area, int x, int y, int bleed)
{
    // Clamping repeats the rim: with a bleed of 2, columns -2 and -1 both read column 0. The
    // target needs that much room on all sides.
    for (int row = -bleed; row < area.height + bleed; ++row) {
        for (int column = -bleed; column < area.width + bleed; ++column) {
            At(x + column, y + row) =
                source.At(area.x + std::clamp(column, 0, area.width - 1), area.y + std::clamp(row, 0, area.height - 1));
        }
    }
}

Image Image::Extended(int width, int height) const
{
    Image extended(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            extended.At(x, y) = At(std::min(x, _width - 1), std::min(y, _height - 1));
        }
    }
    return extended;
}

void Image::SaveAsPage(const std::filesystem::path& file) const
{
    std::ofstream stream(file, std::ios::binary);
    for (int y = 0; y < _height; ++y) {
        auto words = EncodeRow(std::span(_pixels).subspan(static_cast<std::size_t>(y) * _width, _width));
        // Each row is preceded by its number of words, not counting this one.
        words.insert(words.begin(), static_cast<std::uint32_t>(words.size()));
        stream.write(reinterpret_cast<const char*>(words.data()), std::ssize(std::as_bytes(std::span(words))));
    }
    if (!stream.flush()) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

} // namespace Bake
