// Chooses how many screen pixels a unit of the canvas on the same object covers. Without one, a unit is a pixel.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ScreenMatch {
    Expand, // the whole reference size always fits
    WidthOrHeight,
};

class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    ScreenMatch screenMatch = ScreenMatch::Expand;
    // For `WidthOrHeight`: 0 follows the screen's width and 1 its height.
    float matchFactor = 0;

    float PixelsPerUnit(Vector2 screenSize) const;
};

} // namespace Engine
