// A picture in memory, and the little that the bake does to one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Bake {

// In pixels from the upper left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image final {
public:
    // Premultiplied, with red in the lowest byte and alpha in the highest.
    using Pixel = std::uint32_t;

    Image() = default;
    Image(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    Pixel At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    bool IsClear(Area area) const;
    // All that is not clear, with as much of a margin as the picture has room for.
    Area PaintedArea(int margin) const;

    // Copies an area of `source` to (x, y) and repeats its rim outwards, so that filtering never meets a neighbour.
    void Paste(const Image& source, Area area, int x, int y, int bleed);

    // A larger picture with this one in its upper left corner, and its rim repeated over the rest.
    Image Extended(int width, int height) const;

    // In the form that engine/render/sprites/PageFile.h describes.
    void SaveAsPage(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Bake
