// Cuts off whatever its object and the objects under it draw outside its rectangle, and the presses there too. A mask
// that is turned cuts to the upright box around it.
#pragma once

#include "engine/canvas/LayoutRect.h"

namespace Engine {

class RectMask final : public CanvasComponent {
public:
    // Negative insets let things stick out, such as badges at the sides of a list.
    Insets insets;

    Rect LocalArea() const { return insets.Shrink(Rectangle().LocalRect()); }
};

} // namespace Engine
