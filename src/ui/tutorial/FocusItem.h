// A spotlight: four covers that darken the whole holder but for one rectangular hole. The hole is anchored at the
// holder's centre, and each cover is docked at its own edge.
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class FocusItem final : public Component {
public:
    LayoutRect& FocusTrs() const { return *focusTrs; }

    // Puts the hole round the target at once.
    void ShowView(const LayoutRect& target) const;
    // Shrinks the hole from the whole screen onto that world position and size.
    Tween ShowViews(Vector3 position, Vector2 size);
    // Grows the hole past the screen.
    Tween CloseToComplete();
    // Lays the covers round the hole.
    void UpdateViewByCover() const;

    Handle<LayoutRect> holderTrs;
    Handle<LayoutRect> rightTrs;
    Handle<LayoutRect> leftTrs;
    Handle<LayoutRect> upTrs;
    Handle<LayoutRect> downTrs;
    Handle<LayoutRect> focusTrs;

private:
    Tween ResizeHole(Vector2 size);

    Tween _resizeTween;
};

} // namespace Games::Scripts::UI
