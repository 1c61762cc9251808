/*
 * Works out the shape an image has in its rectangle, then draws it or tests points against it.
 * `DrawnFrame` settles the aspect and the length of a sliced bar, and `CutToFill` cuts the other
 * partial fills. Drawing and `Patches` share both steps, so effects and hit tests follow the shape
 * on screen.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Patch.h"
#include "engine/render/sprites/SpriteAlpha.h"

namespace Engine {
namespace {

// A sprite with this many pixels to a world unit has one to a canvas unit.
constexpr float CANVAS_PIXELS_PER_UNIT = 100;

int AxisOf(Fill fill)
{
    return fill == Fill::FromLeft || fill == Fill::FromRight ? 0 : 1;
}

// Keeps the edge where the fill begins and moves the opposite one: a quarter of a span from 0 to
// 200 is 0 to 50 from the left, and 150 to 200 from the right.
Rect FilledPart(Rect rect, Fill fill, float amount)
{
    const int axis = AxisOf(fill);
    const float length = rect.Size()[axis] * amount;
    if (fill == Fill::FromLeft || fill == Fill::FromBottom) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
    return rect;
}

Rect Centered(Vector2 center, Vector2 size)
{
    return {center - size / 2.0F, center + size / 2.0F};
}

} // namespace

Image::Image(Sprite shown, Color tint) : sprite(shown)
{
    color = tint;
}

void Image::SetFillAmount(float amount)
{
    // The result stays within 0 to 1, and a NaN fails the comparison and becomes 0. A full image
    // is exactly 1, which `DrawnFrame` tests for.
    _fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0;
}

void Image::SetNativeSize() const
{
    if (sprite) {
        // A sprite 64 pixels wide gets 64 units at 100 pixels per unit, and 32 at 200.
        Rectangle().SetSize(sprite.Size() * CANVAS_PIXELS_PER_UNIT / sprite.PixelsPerUnit());
    }
}

bool Image::IsSolidAt(Vector2 point) const
{
    if (alphaHitThreshold <= 0 || !sprite) {
        return true;
    }
    // A point outside all patches is not solid, so the cut-off part of a fill lets presses
    // through.
    return std::ranges::any_of(Patches(), [&](const Patch& patch) {
        const std::optional<Vector2> uv = patch.UvAt(point);
        return uv && SpriteAlphaAt(sprite, *uv) >= alphaHitThreshold;
    });
}

void Image::Draw(DrawList& list, float opacity)
{
    if (color.a <= 0 || _fillAmount <= 0) {
        return;
    }
    const Brush brush = Brush::Of(sprite, color.WithAlpha(color.a * opacity), material.get());
    if (IsCutOff()) {
        for (const Patch& patch : Patches()) {
            patch.Draw(list, brush, [](Vector2) { return 1.0F; });
        }
    } else if (const Frame frame = DrawnFrame(); !frame.rect.IsEmpty()) {
        list.AddSprite(brush, frame.rect, frame.borderScale);
    }
}

std::vector<Patch> Image::Patches(Insets insets) const
{
    const Frame frame = DrawnFrame();
    const Rect rect = insets.Shrink(frame.rect);
    return IsCutOff() ? CutToFill(Patch(rect), rect) : Patch::Slice(sprite, rect, frame.borderScale);
}

Image::Frame Image::DrawnFrame() const
{
    Frame frame{Rectangle().LocalRect(), sprite.IsSliced() ? borderScale : 0};
    if (keepsAspect && sprite) {
        const Vector2 room = frame.rect.Size() / sprite.Size();
        // The tighter axis decides: a 100 by 50 sprite in a 300 by 100 rectangle has room for 3
        // and 2, and is drawn at 200 by 100. The border grows by the same factor.
        frame = {Centered(frame.rect.Center(), sprite.Size() * std::min(room.x, room.y)), std::min(room.x, room.y)};
    }
    if (_fillAmount == 1 || IsCutOff()) {
        return frame;
    }
    // A bar too short for its two ends dwindles as a whole, and so stays within its round trough.
    frame.rect = FilledPart(frame.rect, fill, _fillAmount);
    const Border border = sprite.SliceBorder();
    const int axis = AxisOf(fill);
    const float ends = (axis == 0 ? border.left + border.right : border.top + border.bottom) * frame.borderScale;
    Vector2 size = frame.rect.Size();
    // With ends of 40 in all, a bar cut to 20 by 40 is halved to 20 by 20, and its border scale
    // with it, so the ends just meet.
    if (size[axis] < ends) {
        size[1 - axis] *= size[axis] / ends;
        frame = {Centered(frame.rect.Center(), size), frame.borderScale * size[axis] / ends};
    }
    return frame;
}

std::vector<Patch> Image::CutToFill(const Patch& whole, const Rect& rect) const
{
    if (!IsTurning()) {
        const Rect part = FilledPart(rect, fill, _fillAmount);
        Vector2 along(0);
        along[AxisOf(fill)] = 1;
        // Two cuts that face each other leave the strip between the part's edges.
        return {whole.Keep(part.min, along).Keep(part.max, -along)};
    }
    // Only up to a half turn is convex, so each half is cut by itself.
    const float side = fill == Fill::Clockwise ? 1 : -1;
    const float angle = 2 * PI * _fillAmount;
    // Points from the hand into the part already swept. Clockwise, a quarter gives (0, 1), which
    // leaves the upper right; three quarters give (0, -1), which adds the lower left to the whole
    // right half.
    const Vector2 behindHand(-std::cos(angle) * side, std::sin(angle));
    const Vector2 center = rect.Center();
    const Patch firstHalf = whole.Keep(center, {side, 0});
    if (angle < PI) {
        return {firstHalf.Keep(center, behindHand)};
    }
    return {firstHalf, whole.Keep(center, {-side, 0}).Keep(center, behindHand)};
}

} // namespace Engine
