/*
 * Works out where boxes stand on the canvas and creates them. A Spot carries anchors, position and
 * size; the helpers here compute one, ApplyTo writes it to a rectangle, and the Add functions
 * create a child, place it and attach a layout. A side of size zero between equal anchors counts
 * as open: OrSized fills it with a natural size, and a layout fits it to its children.
 */
#include "app/kit/Placement.h"

#include "engine/render/Screen.h"

namespace Games::Scripts::App::Kit {
namespace {

bool IsSizeOpen(const Spot& spot, int axis)
{
    // Between unequal anchors a zero means exactly as large as the anchored stretch, so such a
    // side is not open.
    return spot.size[axis] == 0 && spot.anchorMin[axis] == spot.anchorMax[axis];
}

Spot Across(float anchorY, float y, float height, float sideInset)
{
    // The size is added to the anchored width: an inset of 40 in a parent 1080 wide gives 1080 -
    // 80 = 1000.
    return {{0, anchorY}, {1, anchorY}, {0, y}, {-2 * sideInset, height}};
}

template <class T>
T& FitOpenSides(T& layout, const Spot& spot)
{
    layout.fitsWidth = IsSizeOpen(spot, 0);
    layout.fitsHeight = IsSizeOpen(spot, 1);
    return layout;
}

} // namespace

Vector2 CanvasSize()
{
    // The smaller ratio wins, so neither side falls below the reference: a 1536 by 2048 screen has
    // ratios 1.42 and 1.07, and gives 1440 by 1920.
    const Vector2 pixelsPerUnit = Screen::Size() / REFERENCE_SIZE;
    return Screen::Size() / std::min(pixelsPerUnit.x, pixelsPerUnit.y);
}

Spot Spot::OrSized(Vector2 natural) const
{
    Spot sized = *this;
    for (const int axis : {0, 1}) {
        if (IsSizeOpen(*this, axis)) {
            sized.size[axis] = natural[axis];
        }
    }
    return sized;
}

LayoutRect& Spot::ApplyTo(LayoutRect& rect) const
{
    return rect.SetAnchors(anchorMin, anchorMax).SetSizeDelta(size).SetAnchoredPosition(position);
}

Spot Stretched(Insets insets)
{
    // Unequal insets move the middle by half their difference: 190 on the left and 30 on the right
    // shift it 80 to the right.
    const Vector2 shift = Vector2(insets.left - insets.right, insets.bottom - insets.top) / 2.0F;
    return {Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT, shift, -insets.Total()};
}

Spot AcrossTop(float y, float height, float sideInset)
{
    return Across(Anchor::TOP.y, y, height, sideInset);
}

Spot AcrossMiddle(float y, float height, float sideInset)
{
    return Across(Anchor::CENTER.y, y, height, sideInset);
}

Spot AcrossBottom(float y, float height, float sideInset)
{
    return Across(Anchor::BOTTOM.y, y, height, sideInset);
}

LayoutRect& AddBox(Parent parent, std::string name, Spot spot)
{
    return spot.ApplyTo(parent.Rectangle().AddChild(std::move(name)));
}

RowLayout& AddRow(Parent parent, std::string name, Spot spot, float gap)
{
    return FitOpenSides(AddBox(parent, std::move(name), spot).Add<RowLayout>(gap), spot);
}

ColumnLayout& AddColumn(Parent parent, std::string name, Spot spot, float gap)
{
    return FitOpenSides(AddBox(parent, std::move(name), spot).Add<ColumnLayout>(gap), spot);
}

GridLayout& AddGrid(Parent parent, std::string name, Spot spot, Vector2 cell, Vector2 gap, int columns)
{
    return FitOpenSides(AddBox(parent, std::move(name), spot).Add<GridLayout>(cell, gap, columns), spot);
}

} // namespace Games::Scripts::App::Kit
