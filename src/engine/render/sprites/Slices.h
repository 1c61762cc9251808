// How a nine-slice is laid over a rectangle.
#pragma once

#include "engine/render/Sprite.h"

#include <array>

namespace Engine {

class Slices final {
public:
    static constexpr std::size_t COUNT = 9;
    static constexpr std::size_t MIDDLE = 4;

    // A pixel of the border takes `borderScale` of the rectangle's units, or less where there is no room for that.
    Slices(Sprite sprite, const Rect& rect, float borderScale);

    // Where a slice lies on the rectangle, and on the sprite.
    Rect Place(std::size_t slice) const { return Cell(_places, slice); }
    Rect Uv(std::size_t slice) const { return Cell(_uvs, slice); }

private:
    using Lines = std::array<Vector2, 4>;

    static Rect Cell(const Lines& lines, std::size_t slice);

    Lines _places;
    Lines _uvs;
};

} // namespace Engine
