// A strip along a line of points in the world, turned to face the camera: the shape of trails and lightning.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <span>

namespace Engine {

class DrawList;
struct Brush;

struct RibbonPoint {
    Vector3 position;
    float width;
    // How far across the brush's sprite this point lies, from 0 at its left to 1.
    float along;
    Color color;
};

void DrawRibbon(DrawList& list, const Brush& brush, std::span<const RibbonPoint> points);

} // namespace Engine
