/*
 * Measures the screen against the reference on each axis and reduces the two ratios to one scale.
 */
#include "engine/canvas/CanvasScaler.h"

namespace Engine {

float CanvasScaler::PixelsPerUnit(Vector2 screenSize) const
{
    const Vector2 ratio = screenSize / referenceResolution;
    if (screenMatch == ScreenMatch::Expand) {
        return std::min(ratio.x, ratio.y);
    }
    // A weighted geometric mean: ratios of 2 and 0.5 with a factor of 0.5 give 1.
    return std::pow(ratio.x, 1 - matchFactor) * std::pow(ratio.y, matchFactor);
}

} // namespace Engine
