/*
 * Builds each tween from a getter and a setter of the thing it changes. All go through `Property`,
 * which binds the two to a handle and passes them on to `To` with the end value and duration.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/UiGroup.h"

namespace Engine::Tweens {
namespace {

// `target` is what the tween is made for, and `owner` is what it reads and writes; for a rectangle
// the two differ. `std::invoke` lets the accessors be member functions or lambdas alike.
template <class Owner, class Getter, class Setter, class Value>
Tween Property(const Tracked& target, Owner& owner, Getter get, Setter set, Value end, float duration)
{
    // The lambdas outlive this call, so they capture a handle by value and not the reference.
    const Handle<Owner> handle = owner;
    const auto read = [handle, get] { return std::invoke(get, *handle); };
    const auto write = [handle, set](Value value) { std::invoke(set, *handle, value); };
    return To(target, read, write, end, duration);
}

} // namespace

Tween Fade(UiGroup& group, float alpha, float duration)
{
    return Property(group, group, &UiGroup::Alpha, &UiGroup::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration)
{
    return Property(graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween FillAmount(Image& image, float amount, float duration)
{
    return Property(image, image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween AnchoredMove(LayoutRect& rect, Vector2 position, float duration)
{
    return Property(rect.Object(), rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, position,
                    duration);
}

Tween AnchoredMoveX(LayoutRect& rect, float x, float duration)
{
    // Picks one axis out of the position, so that the value read is a float like the end value.
    // The setter is given that axis alone.
    const auto get = [](const LayoutRect& moved) { return moved.AnchoredPosition().x; };
    return Property(rect.Object(), rect, get, &LayoutRect::SetAnchoredX, x, duration);
}

Tween AnchoredMoveY(LayoutRect& rect, float y, float duration)
{
    const auto get = [](const LayoutRect& moved) { return moved.AnchoredPosition().y; };
    return Property(rect.Object(), rect, get, &LayoutRect::SetAnchoredY, y, duration);
}

Tween SizeDelta(LayoutRect& rect, Vector2 size, float duration)
{
    return Property(rect.Object(), rect, &LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta, size, duration);
}

} // namespace Engine::Tweens
