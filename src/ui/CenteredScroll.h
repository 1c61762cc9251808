// Where a vertical list must stand for something in it to be in the middle of its view.
#pragma once

#include "engine/canvas/ScrollView.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

// `y` is in the space of the view's content. The answer is a scroll position, as near as the list's ends allow.
inline float CenteredScrollPosition(const ScrollView& view, float y)
{
    constexpr float MIN_RANGE = 1e-4F;

    const float viewHeight = view.Viewport().Size().y;
    const float range = view.content->Size().y - viewHeight;
    const float belowTop = view.content->LocalRect().max.y - y;
    return range < MIN_RANGE ? 1 : 1 - Clamp01((belowTop - viewHeight / 2) / range);
}

} // namespace Games::Scripts::UI
