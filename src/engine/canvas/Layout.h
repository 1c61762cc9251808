// Layouts place an object's active children, in hierarchy order, just before each frame is drawn. The children keep
// their own sizes (a grid sets them); their positions belong to the layout, so to slide one about, slide a
// child of it.
#pragma once

#include "engine/canvas/LayoutRect.h"

namespace Engine {

class Layout : public CanvasComponent {
public:
    Insets padding;
    // Where the children sit when there is room to spare.
    Vector2 alignment = Anchor::CENTER;
    // Fit to content: its own rectangle takes the size that the children and the padding need.
    bool fitsWidth = false;
    bool fitsHeight = false;

    // Lays out the object and everything active under it now, shown or not.
    static void Rebuild(SceneObject& object);
    // The same, passing over whatever a UI group hides.
    static void RebuildShown(SceneObject& object);

protected:
    using Items = std::vector<LayoutRect*>;

    void WhenAttached() override;

    // The size that the items need, without the padding.
    virtual Vector2 Measure(const Items& items) = 0;
    // `block` has the measured size, and is aligned within the padding.
    virtual void Arrange(const Items& items, const Rect& block) = 0;

    // Puts the item's lower-left corner at a point of this object's space.
    static void Put(LayoutRect& item, Vector2 corner);

private:
    static void RebuildTree(SceneObject& object, bool includesHidden);
    void Apply();

    Items _items;
};

// What a row and a column share.
class LineLayout : public Layout {
public:
    float spacing = 0;
    // The first child comes last: at the right of a row, at the bottom of a column.
    bool isReversed = false;

protected:
    LineLayout(int axis, float gap) : spacing(gap), _axis(axis) {}

private:
    Vector2 Measure(const Items& items) override;
    void Arrange(const Items& items, const Rect& block) override;

    int _axis;
};

// From left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(float gap = 0) : LineLayout(0, gap) {}
};

// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(float gap = 0) : LineLayout(1, gap) {}
};

// Equal cells, row by row from the upper left.
class GridLayout final : public Layout {
public:
    GridLayout() = default;
    GridLayout(Vector2 cell, Vector2 gap, int columnCount = 0) : cellSize(cell), spacing(gap), columns(columnCount) {}

    Vector2 cellSize{100};
    Vector2 spacing{0};
    // With 0, as many as fit its width.
    int columns = 0;
    // A last row that is not full follows `alignment` instead of starting at the left.
    bool alignsLastRow = false;

private:
    Vector2 Measure(const Items& items) override;
    void Arrange(const Items& items, const Rect& block) override;
    int ColumnsFor(int count) const;
};

} // namespace Engine
