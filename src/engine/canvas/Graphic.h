// Something that a canvas draws in a layout rectangle, beneath the object's children.
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/math/Color.h"

namespace Engine {

class DrawList;

class Graphic : public CanvasComponent {
public:
    Color color = Colors::WHITE;
    // Presses pass through a graphic unless it says otherwise, as a popup's dimmed backdrop must. One that is stopped
    // goes to the nearest receiver on or above this object. A clear graphic stops presses too.
    bool blocksPointer = false;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The list's transform is the object's. `opacity` is what the groups above it leave.
    virtual void Draw(DrawList& list, float opacity) = 0;
};

} // namespace Engine
