#include "engine/render/sprites/Slices.h"

namespace Engine {
namespace {

// In pixels of the sprite.
constexpr float SAME_SIZE = 0.01F;

} // namespace

Slices::Slices(Sprite sprite, const Rect& rect, float borderScale)
{
    const Border border = sprite.SliceBorder();
    const Vector2 low(border.left, border.bottom);
    const Vector2 high(border.right, border.top);
    Vector2 scale(borderScale);
    for (int axis = 0; axis < 2; ++axis) {
        if (const float both = low[axis] + high[axis]; both > 0 && both * borderScale > rect.Size()[axis]) {
            scale[axis] = rect.Size()[axis] / both;
        }
    }
    _places = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    _uvs = {Vector2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vector2(1)};

    // Along an axis on which nothing stretches, the first slice can be the whole, which leaves the others empty.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(rect.Size()[axis] / borderScale - sprite.Size()[axis]) < SAME_SIZE) {
            _places[1][axis] = _places[2][axis] = rect.max[axis];
            _uvs[1][axis] = _uvs[2][axis] = 1;
        }
    }
}

Rect Slices::Cell(const Lines& lines, std::size_t slice)
{
    const std::size_t column = slice % 3;
    const std::size_t row = slice / 3;
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

} // namespace Engine
