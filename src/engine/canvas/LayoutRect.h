// The rectangle of an object on a canvas, hung from anchors in its parent's rectangle. It is always up to date, and it
// and the object's local position are two views of one thing: set or tween either. Every canvas component adds one to
// its object when there is none; a new one is 100 by 100 and centred.
//
//     LayoutRect& bar = panel.AddChild("Bar").Place(Anchor::TOP, {0, -40}, {600, 48});
//     bar.Add<Image>(trough);
//     bar.AddChild("Fill").Stretch(Insets::All(6)).Add<Image>(fill).SetFill(Fill::FromLeft);
#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

class Layout;

class LayoutRect final : public Component {
public:
    // Building

    static LayoutRect& Of(SceneObject& object) { return object.GetOrAdd<LayoutRect>(); }
    // A new last child with a rectangle.
    LayoutRect& AddChild(std::string name) const { return Of(Object().AddChild(std::move(name))); }

    // Adds a component to this object.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) const
    {
        return Object().Add<T>(std::forward<Arguments>(arguments)...);
    }

    // A fixed size, with its centre at `position` from that point of the parent.
    LayoutRect& Place(Vector2 anchor, Vector2 position, Vector2 size);
    // The same, but measured to its own matching point: a top-left corner from the parent's top-left corner.
    LayoutRect& Dock(Vector2 anchor, Vector2 position, Vector2 size);
    // Fills the parent.
    LayoutRect& Stretch(Insets insets = {});
    // As wide as the parent, docked at its top (1), middle (0.5) or bottom (0).
    LayoutRect& StretchWidth(float anchorY, float y, float height, float sideInset = 0);
    // As tall as the parent, docked at its left (0), middle (0.5) or right (1).
    LayoutRect& StretchHeight(float anchorX, float x, float width, float endInset = 0);

    // Anchoring. Changing the anchors or the pivot keeps the anchored position and the size delta.

    LayoutRect& SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    LayoutRect& SetPivot(Vector2 pivot);

    // From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    LayoutRect& SetAnchoredPosition(Vector2 position);
    LayoutRect& SetAnchoredX(float x) { return SetAnchoredPosition({x, AnchoredPosition().y}); }
    LayoutRect& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }

    // How much larger it is than the space between its anchors: with both anchors at one point, its size.
    Vector2 SizeDelta() const { return _sizeDelta; }
    LayoutRect& SetSizeDelta(Vector2 delta);

    // From the lower-left anchor to the lower-left corner, and the same for the upper right.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    LayoutRect& SetOffsets(Vector2 min, Vector2 max);
    LayoutRect& SetOffsetMin(Vector2 offset) { return SetOffsets(offset, OffsetMax()); }
    LayoutRect& SetOffsetMax(Vector2 offset) { return SetOffsets(OffsetMin(), offset); }

    // The outcome

    Vector2 Size() const { return _size; }
    LayoutRect& SetSize(Vector2 size);
    LayoutRect& SetWidth(float width) { return SetSize({width, _size.y}); }
    LayoutRect& SetHeight(float height) { return SetSize({_size.x, height}); }

    // In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-_size * _pivot, _size * (1.0F - _pivot)}; }
    // The upright box around it in another object's space.
    Rect BoundsIn(const SceneObject& space) const;
    // The parent object's rectangle, if it has one.
    LayoutRect* Parent() const;

    // Both go through its canvas's camera. There is no answer without one, nor a local point when it is seen edge-on.
    std::optional<Vector2> LocalToScreen(Vector2 point) const;
    std::optional<Vector2> ScreenToLocal(Vector2 pixel) const;

    // A row, column or grid leaves it where it is.
    bool ignoresLayout = false;

private:
    friend class Layout;

    void WhenAttached() override;
    void WhenParentChanged() override;

    bool HasObjectMoved() const;
    void ReanchorChildren() const;

    Vector2 _anchorMin = Anchor::CENTER;
    Vector2 _anchorMax = Anchor::CENTER;
    Vector2 _pivot = Anchor::CENTER;
    Vector2 _sizeDelta{100};
    Vector2 _anchoredPosition{0};

    Vector2 _anchorPoint{0};
    Vector2 _size{0};
    Rect _rectToldToChildren;
    Handle<Layout> _layout;
};

// The base of the components that live in a layout rectangle.
class CanvasComponent : public Component {
public:
    LayoutRect& Rectangle() const { return *_rectangle; }

protected:
    // An override calls this first.
    void WhenAttached() override { _rectangle = LayoutRect::Of(Object()); }

private:
    Handle<LayoutRect> _rectangle;
};

} // namespace Engine
