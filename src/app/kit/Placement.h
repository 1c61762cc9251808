// Where a part of the kit goes, and the invisible boxes that group and arrange parts.
#pragma once

#include "engine/canvas/Layout.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::App::Kit {

// Every screen shows at least this much of the canvas: taller phones add height (2400 at 9:20), tablets width (1440).
constexpr Vector2 REFERENCE_SIZE{1080, 1920};
// What a home screen leaves free at the top and at the bottom of its safe area.
constexpr float COUNTER_BAR_HEIGHT = 140;
constexpr float PAGE_BAR_HEIGHT = 240;

// The whole canvas on this device.
Vector2 CanvasSize();

// What a part is added to: an object, or the object of a component.
class Parent final {
public:
    Parent(SceneObject& object) : _object(object) {}
    Parent(const Component& component) : _object(component.Object()) {}

    SceneObject& Object() const { return _object; }
    LayoutRect& Rectangle() const { return LayoutRect::Of(_object); }

private:
    SceneObject& _object;
};

// A place in the parent. The pivot is always the middle, so that parts scale and turn about it. The default spot is the
// parent's centre, which also suits the children of a row, a column or a grid.
struct Spot {
    Vector2 anchorMin = Anchor::CENTER;
    Vector2 anchorMax = Anchor::CENTER;
    Vector2 position{0};
    // A side that is neither given nor stretched takes the part's natural size.
    Vector2 size{0};

    Spot OrSized(Vector2 natural) const;
    LayoutRect& ApplyTo(LayoutRect& rect) const;
};

// The part's middle lies `offset` from that point of the parent: `AtTop({0, -120}, {600, 160})`.
// clang-format off
constexpr Spot At(Vector2 anchor, Vector2 offset, Vector2 size = {}) { return {anchor, anchor, offset, size}; }
constexpr Spot AtCenter(Vector2 offset = {}, Vector2 size = {}) { return At(Anchor::CENTER, offset, size); }
constexpr Spot AtTop(Vector2 offset, Vector2 size = {}) { return At(Anchor::TOP, offset, size); }
constexpr Spot AtBottom(Vector2 offset, Vector2 size = {}) { return At(Anchor::BOTTOM, offset, size); }
constexpr Spot AtLeft(Vector2 offset, Vector2 size = {}) { return At(Anchor::LEFT, offset, size); }
constexpr Spot AtRight(Vector2 offset, Vector2 size = {}) { return At(Anchor::RIGHT, offset, size); }
constexpr Spot AtTopLeft(Vector2 offset, Vector2 size = {}) { return At(Anchor::TOP_LEFT, offset, size); }
constexpr Spot AtTopRight(Vector2 offset, Vector2 size = {}) { return At(Anchor::TOP_RIGHT, offset, size); }
constexpr Spot AtBottomLeft(Vector2 offset, Vector2 size = {}) { return At(Anchor::BOTTOM_LEFT, offset, size); }
constexpr Spot AtBottomRight(Vector2 offset, Vector2 size = {}) { return At(Anchor::BOTTOM_RIGHT, offset, size); }
constexpr Spot Sized(float width, float height) { return AtCenter({}, {width, height}); }
// clang-format on

// Fills the parent.
Spot Stretched(Insets insets = {});
// As wide as the parent, with its middle `y` from the parent's top, middle or bottom.
Spot AcrossTop(float y, float height, float sideInset = 0);
Spot AcrossMiddle(float y, float height, float sideInset = 0);
Spot AcrossBottom(float y, float height, float sideInset = 0);

// Without a size, a box is a point to hang parts from.
LayoutRect& AddBox(Parent parent, std::string name, Spot spot = {});
// These centre their active children. On a side that has no size, they take the size that the children need.
RowLayout& AddRow(Parent parent, std::string name, Spot spot, float gap);
ColumnLayout& AddColumn(Parent parent, std::string name, Spot spot, float gap);
GridLayout& AddGrid(Parent parent, std::string name, Spot spot, Vector2 cell, Vector2 gap, int columns);

} // namespace Games::Scripts::App::Kit
