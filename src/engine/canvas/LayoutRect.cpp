/*
 * Turns anchors, pivot, size delta and anchored position into a size and a local position. The
 * setters all end in `SetAnchoredPosition`, which works everything out from the parent's
 * rectangle, moves the object and passes a changed rectangle on to the children. The object may
 * also be moved from outside; that shows as a difference from `_anchorPoint + _anchoredPosition`,
 * and `AnchoredPosition` then goes by the object.
 */
#include "engine/canvas/LayoutRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PlaneMap.h"

namespace Engine {

LayoutRect& LayoutRect::Place(Vector2 anchor, Vector2 position, Vector2 size)
{
    // `Dock` makes the pivot the anchor; moving it to the centre afterwards keeps the anchored
    // position, which from then on is measured to the centre.
    return Dock(anchor, position, size).SetPivot(Anchor::CENTER);
}

LayoutRect& LayoutRect::Dock(Vector2 anchor, Vector2 position, Vector2 size)
{
    _anchorMin = _anchorMax = _pivot = anchor;
    _sizeDelta = size;
    return SetAnchoredPosition(position);
}

LayoutRect& LayoutRect::Stretch(Insets insets)
{
    _anchorMin = Anchor::BOTTOM_LEFT;
    _anchorMax = Anchor::TOP_RIGHT;
    return SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

LayoutRect& LayoutRect::StretchWidth(float anchorY, float y, float height, float sideInset)
{
    // Docked to a point first, then the anchors are spread while the size delta stays. In a parent
    // 600 wide, a side inset of 20 gives a delta of -40 and so a width of 560.
    return Dock({0.5F, anchorY}, {0, y}, {-2 * sideInset, height}).SetAnchors({0, anchorY}, {1, anchorY});
}

LayoutRect& LayoutRect::StretchHeight(float anchorX, float x, float width, float endInset)
{
    return Dock({anchorX, 0.5F}, {x, 0}, {width, -2 * endInset}).SetAnchors({anchorX, 0}, {anchorX, 1});
}

LayoutRect& LayoutRect::SetAnchors(Vector2 min, Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    // `_anchorPoint` is still the old one when the position is read, so a move from outside is
    // measured from the old anchors before the new ones count.
    return SetAnchoredPosition(AnchoredPosition());
}

LayoutRect& LayoutRect::SetPivot(Vector2 pivot)
{
    _pivot = pivot;
    return SetAnchoredPosition(AnchoredPosition());
}

// The stored value is exact; it is worked out anew only once something else has moved the object.
Vector2 LayoutRect::AnchoredPosition() const
{
    return HasObjectMoved() ? XY(Object().LocalPosition()) - _anchorPoint : _anchoredPosition;
}

LayoutRect& LayoutRect::SetAnchoredPosition(Vector2 position)
{
    const LayoutRect* parent = Parent();
    const Rect space = parent != nullptr ? parent->LocalRect() : Rect{};
    const Vector2 span = space.Size() * (_anchorMax - _anchorMin);

    // The pivot picks a point between the anchors. In a parent reaching from -300 to 300, anchors
    // at 0 and 1 with a pivot of 0.5 give -300 + 0 + 300 = 0.
    _anchorPoint = space.min + space.Size() * _anchorMin + span * _pivot;
    _anchoredPosition = position;
    _size = span + _sizeDelta;
    if (HasObjectMoved()) {
        Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
    }
    // Children depend on this rectangle in its own space, so a mere move does not concern them.
    // The update goes further down only where a rectangle really changes.
    if (std::exchange(_rectToldToChildren, LocalRect()) != LocalRect()) {
        ReanchorChildren();
    }
    return *this;
}

LayoutRect& LayoutRect::SetSizeDelta(Vector2 delta)
{
    _sizeDelta = delta;
    return SetAnchoredPosition(AnchoredPosition());
}

LayoutRect& LayoutRect::SetOffsets(Vector2 min, Vector2 max)
{
    _sizeDelta = max - min;
    // The reverse of `OffsetMin`, so the offsets read back as they were set.
    return SetAnchoredPosition(min + _sizeDelta * _pivot);
}

LayoutRect& LayoutRect::SetSize(Vector2 size)
{
    const LayoutRect* parent = Parent();
    // Takes off what the anchors already span: 560 in a parent 600 wide, stretched from 0 to 1, is
    // a delta of -40.
    return SetSizeDelta(parent != nullptr ? size - parent->_size * (_anchorMax - _anchorMin) : size);
}

Rect LayoutRect::BoundsIn(const SceneObject& space) const
{
    if (!Object().IsWithin(space)) {
        const auto intoSpace = [&](Vector2 point) {
            return XY(space.LocalToWorld().InverseTransformPoint(Object().LocalToWorld().TransformPoint({point, 0})));
        };
        return PlaneMap::From(intoSpace).BoundsOf(LocalRect());
    }
    // Going up rather than through the world still works while something above has been scaled to nothing.
    Affine placement;
    for (const SceneObject* object = &Object(); object != &space; object = object->Parent()) {
        // Each ancestor goes on the left, since a point passes through the nearest one first. The
        // check above ensures that the climb meets `space`.
        placement = Affine::Compose(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * placement;
    }
    return PlaneMap::Flatten(placement).BoundsOf(LocalRect());
}

LayoutRect* LayoutRect::Parent() const
{
    return Object().Parent() != nullptr ? Object().Parent()->Find<LayoutRect>() : nullptr;
}

std::optional<Vector2> LayoutRect::LocalToScreen(Vector2 point) const
{
    const std::optional<PlaneMap> toScreen = Canvas::ScreenMapOf(Object());
    return toScreen ? std::optional(toScreen->Apply(point)) : std::nullopt;
}

std::optional<Vector2> LayoutRect::ScreenToLocal(Vector2 pixel) const
{
    const std::optional<PlaneMap> toScreen = Canvas::ScreenMapOf(Object());
    return toScreen ? toScreen->Undo(pixel) : std::nullopt;
}

void LayoutRect::WhenAttached()
{
    // The anchor point and position start at zero, so an object that already stands elsewhere
    // counts as moved, and its local position becomes its anchored position.
    SetAnchoredPosition(AnchoredPosition());
}

// An object that kept its place in the world has a new local position, which stands. Otherwise the anchoring does.
void LayoutRect::WhenParentChanged()
{
    // Both are read before `SetAnchoredPosition`, which writes the anchored place over the local
    // position. Once that is put back, `AnchoredPosition` measures it from the new anchor point.
    const bool hasMoved = HasObjectMoved();
    const Vector3 localPosition = Object().LocalPosition();
    SetAnchoredPosition(_anchoredPosition);
    if (hasMoved) {
        Object().SetLocalPosition(localPosition);
    }
}

bool LayoutRect::HasObjectMoved() const
{
    // Compared exactly, with the same sum that `SetAnchoredPosition` writes.
    return XY(Object().LocalPosition()) != _anchorPoint + _anchoredPosition;
}

void LayoutRect::ReanchorChildren() const
{
    for (const SceneObject& child : Object().Children()) {
        if (auto* rect = child.Find<LayoutRect>()) {
            // Reads the position against the child's old anchor point, so a child moved from
            // outside keeps its distance as the anchors shift.
            rect->SetAnchoredPosition(rect->AnchoredPosition());
        }
    }
}

} // namespace Engine
