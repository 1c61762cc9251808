/*
 * Moves and resizes one hole, and lays four covers round it from its place and size. A target can
 * be framed at once, or the hole shrunk onto it and later grown past the screen. Both resizes
 * share one tween, which lays the covers anew at each update, and a new one cuts the old one
 * short.
 */
#include "ui/tutorial/FocusItem.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/render/Screen.h"
#include "foundation/helpers/GameExtensionUI.h"

namespace Games::Scripts::UI {
namespace {

constexpr Vector2 TARGET_MARGIN{30, 30};
// How much larger than the screen the hole is before a step, and after it.
constexpr Vector2 OPENING_MARGIN{200, 200};
constexpr Vector2 CLOSING_MARGIN{200, 800};
constexpr float RESIZE_TIME = 0.4F;

} // namespace

void FocusItem::ShowView(const LayoutRect& target) const
{
    // A resize still running would overwrite this size at its next update.
    _resizeTween.Kill();
    focusTrs->Object().SetPosition(target.Object().Position());
    focusTrs->SetSize(target.Size() + TARGET_MARGIN);
    UpdateViewByCover();
}

Tween FocusItem::ShowViews(Vector3 position, Vector2 size)
{
    focusTrs->Object().SetPosition(position);
    focusTrs->SetSize(Screen::Size() + OPENING_MARGIN);
    UpdateViewByCover();
    return ResizeHole(size);
}

Tween FocusItem::CloseToComplete()
{
    return ResizeHole(Screen::Size() + CLOSING_MARGIN);
}

Tween FocusItem::ResizeHole(Vector2 size)
{
    _resizeTween.Kill();
    _resizeTween = Tweens::SizeDelta(*focusTrs, size, RESIZE_TIME).OnUpdate([this] { UpdateViewByCover(); });
    return _resizeTween;
}

void FocusItem::UpdateViewByCover() const
{
    // In a 1000 by 2000 holder, a 200 by 400 hole at (100, 300) has margins of (400, 800). The
    // covers are then 500 wide on the left, 300 wide on the right, 500 high above and 1100 high
    // below.
    const Vector2 margin = (holderTrs->Size() - focusTrs->Size()) / 2.0F;
    const Vector2 hole = focusTrs->AnchoredPosition();
    // Where the hole reaches past an edge, there is nothing to cover.
    const float left = std::max(0.0F, margin.x + hole.x);
    const float right = std::max(0.0F, margin.x - hole.x);

    GameExtension::ChangeSizeX(*leftTrs, left);
    GameExtension::ChangeSizeX(*rightTrs, right);

    const auto layBetweenSides = [left, right](LayoutRect& cover, float height) {
        GameExtension::SetLeft(cover, left);
        GameExtension::SetRight(cover, right);
        GameExtension::ChangeSizeY(cover, std::max(0.0F, height));
    };
    layBetweenSides(*upTrs, margin.y - hole.y);
    layBetweenSides(*downTrs, margin.y + hole.y);
}

} // namespace Games::Scripts::UI
