// How the screen's picture lies in a window of another shape: as large as fits, in the middle.
#pragma once

#include "engine/math/Rect.h"

namespace Engine {

class Letterbox final {
public:
    Letterbox(Vector2 screenSize, Vector2 windowSize);

    // In whole pixels from the window's lower left.
    const Rect& Area() const { return _area; }
    // From the window's pixels, which count from the upper left, to the screen's. A point on a bar is off the screen.
    Vector2 ToScreen(Vector2 windowPoint) const;

private:
    Vector2 _screenSize;
    Vector2 _windowSize;
    Rect _area;
};

} // namespace Engine
