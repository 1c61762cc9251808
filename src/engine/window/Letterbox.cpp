/*
 * Centres the picture at the smaller of the two scales: 800x600 in 1600x900 becomes 1200x900, 200
 * from the left.
 */
#include "engine/window/Letterbox.h"

namespace Engine {

Letterbox::Letterbox(Vector2 screenSize, Vector2 windowSize) : _screenSize(screenSize), _windowSize(windowSize)
{
    const float scale = std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
    for (int axis = 0; axis < 2; ++axis) {
        // At least one pixel, so that `ToScreen` does not divide by zero.
        const float size = std::max(std::round(screenSize[axis] * scale), 1.0F);
        _area.min[axis] = std::floor((windowSize[axis] - size) / 2);
        _area.max[axis] = _area.min[axis] + size;
    }
}

Vector2 Letterbox::ToScreen(Vector2 windowPoint) const
{
    return (Vector2(windowPoint.x, _windowSize.y - windowPoint.y) - _area.min) / _area.Size() * _screenSize;
}

} // namespace Engine
