/*
 * Lays out a tree of objects from the leaves up. At each object a label first fits its rectangle,
 * then the object's layout collects its children, measures them, fits its own rectangle and places
 * them. `Measure` and `Arrange` get the same items, and `Arrange` counts on a block of just the
 * size that `Measure` gave. Sizes therefore travel upwards, while positions are handed down one
 * level at a time.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UiGroup.h"

namespace Engine {

void Layout::Rebuild(SceneObject& object)
{
    RebuildTree(object, true);
}

void Layout::RebuildShown(SceneObject& object)
{
    RebuildTree(object, false);
}

void Layout::WhenAttached()
{
    CanvasComponent::WhenAttached();
    // The base call must come first, as it sets what `Rectangle()` returns. A rectangle remembers
    // one layout, so the last one attached to an object is the one applied.
    Rectangle()._layout = this;
}

// Children come first, since one that fits its content decides how much room it needs.
void Layout::RebuildTree(SceneObject& object, bool includesHidden)
{
    // Returning here leaves the whole branch as it was last laid out.
    if (!includesHidden && UiGroup::AlphaOf(object) == 0) {
        return;
    }
    for (SceneObject& child : object.Children()) {
        if (child.IsActiveSelf()) {
            RebuildTree(child, includesHidden);
        }
    }
    if (const Label* label = object.Find<Label>()) {
        label->FitRectangle();
    }
    const LayoutRect* rect = object.Find<LayoutRect>();
    if (rect != nullptr && rect->_layout && rect->_layout->IsEnabled()) {
        rect->_layout->Apply();
    }
}

void Layout::Apply()
{
    _items.clear();
    for (const SceneObject& child : Object().Children()) {
        LayoutRect* item = child.IsActiveSelf() ? child.Find<LayoutRect>() : nullptr;
        if (item != nullptr && !item->ignoresLayout) {
            _items.push_back(item);
        }
    }
    LayoutRect& rect = Rectangle();
    const Vector2 needed = Measure(_items);
    if (fitsWidth) {
        rect.SetWidth(needed.x + padding.Total().x);
    }
    if (fitsHeight) {
        rect.SetHeight(needed.y + padding.Total().y);
    }
    // Read after the fitting above, so a fitted axis has no room to spare. With 300 of room, 200
    // needed and an alignment of 0.5, the block starts 50 in; with only 100 of room it sticks out
    // by 50 at both ends.
    const Rect room = padding.Shrink(rect.LocalRect());
    const Vector2 corner = room.min + (room.Size() - needed) * alignment;
    Arrange(_items, {corner, corner + needed});
}

// An item that stretches along an axis goes on doing so: a row in a list stays as wide as the list.
void Layout::Put(LayoutRect& item, Vector2 corner)
{
    // The rectangle's minimum is the way from its pivot to its corner. An item 100 wide with a
    // central pivot has -50 there, so a corner at 20 puts the pivot at 70.
    const Vector2 pivot = corner - item.LocalRect().min;
    item.SetAnchoredPosition(pivot - item._anchorPoint);
}

Vector2 LineLayout::Measure(const Items& items)
{
    const int across = 1 - _axis;
    Vector2 size(0);
    for (const LayoutRect* item : items) {
        // Every item but the first brings a gap: lengths of 50, 30 and 20 with a spacing of 10
        // make 120.
        size[_axis] += item->Size()[_axis] + (item != items.front() ? spacing : 0);
        size[across] = std::max(size[across], item->Size()[across]);
    }
    return size;
}

void LineLayout::Arrange(const Items& items, const Rect& block)
{
    // Y points up, so a column begins at the block's maximum and a row at its minimum;
    // `isReversed` swaps either.
    const bool startsAtMax = (_axis == 1) != isReversed;
    float used = 0;
    for (LayoutRect* item : items) {
        const float length = item->Size()[_axis];
        Vector2 corner = block.min + (block.Size() - item->Size()) * alignment;
        corner[_axis] = startsAtMax ? block.max[_axis] - used - length : block.min[_axis] + used;
        Put(*item, corner);
        used += length + spacing;
    }
}

int GridLayout::ColumnsFor(int count) const
{
    constexpr float ROUNDING = 1e-3F;
    const float room = Rectangle().Size().x - padding.Total().x;
    // A row of n cells has n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. `ROUNDING` keeps an exact fit from losing a column to float
    // error.
    const int most = columns > 0 ? columns : FloorToInt((room + spacing.x) / (cellSize.x + spacing.x) + ROUNDING);
    // At least one, since the callers divide by it even when there are no items.
    return std::max(1, std::min(most, count));
}

Vector2 GridLayout::Measure(const Items& items)
{
    const int count = static_cast<int>(items.size());
    const int across = ColumnsFor(count);
    // Rows round up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows. The gap after the last cell
    // is taken off again, which for no items would leave a negative height.
    return count == 0 ? Vector2(0) : Vector2(across, (count + across - 1) / across) * (cellSize + spacing) - spacing;
}

void GridLayout::Arrange(const Items& items, const Rect& block)
{
    const int count = static_cast<int>(items.size());
    const int across = ColumnsFor(count);
    const Vector2 step = cellSize + spacing;
    for (int index = 0; index < count; ++index) {
        const int row = index / across;
        // Above zero only in the last row. With 7 items in 3 columns it has 2 empty cells, and an
        // alignment of 0.5 moves its one item a column to the right.
        const int emptyCells = alignsLastRow ? std::max(0, (row + 1) * across - count) : 0;
        const float column = static_cast<float>(index % across) + static_cast<float>(emptyCells) * alignment.x;

        LayoutRect& item = *items[static_cast<std::size_t>(index)];
        // The size comes first, because `Put` works from the item's rectangle.
        item.SetSize(cellSize);
        Put(item, {block.min.x + column * step.x, block.max.y - static_cast<float>(row) * step.y - cellSize.y});
    }
}

} // namespace Engine
