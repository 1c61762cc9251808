// Reads a sheet of art: an SVG file in which each <svg> with an id, directly under the root, is a sprite.
//
// A sprite is as many pixels large as its `width` and `height` say, and its pivot is the origin of its `viewBox`. It
// may give `data-border="left top right bottom"` to be a nine-slice, and `data-ppu` for its pixels per world unit.
//
// `data-page` names a page other than the atlas's main one. Pages whose
// names agree up to a hyphen, such as "castle-dunes" and "castle-gloom", are never shown together: they get one size,
// and take turns in the same memory. The page "opening" holds what the first picture needs, so that it waits for no
// more.
#pragma once

#include "sprites/Image.h"

#include <array>
#include <string>

namespace Bake {

struct SheetSprite {
    std::string name;
    Area placeOnSheet;
    // As shares of the size, from the lower left.
    std::array<double, 2> pivot{};
    std::array<double, 4> border{};
    double pixelsPerUnit = 0;
    std::string page;
    Image image;
};

// Throws, naming the file and the sprite, when something is amiss.
std::vector<SheetSprite> ReadSheet(const std::filesystem::path& file);

} // namespace Bake
