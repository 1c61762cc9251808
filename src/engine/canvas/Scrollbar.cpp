/*
 * Turns pointer positions into a value from 0 to 1, and that value into the handle's anchors. A
 * press notes its grip, then takes the same path as a drag into SetValue, which places the handle
 * and tells listeners. Lengths are fractions of the track.
 */
#include "engine/canvas/Scrollbar.h"

#include "engine/canvas/UiGroup.h"

namespace Engine {
namespace {

constexpr float SHORTEST_HANDLE = 80;

} // namespace

LayoutRect& Scrollbar::AddHandle()
{
    _handle = Rectangle().AddChild("Handle").Stretch();
    PlaceHandle();
    return *_handle;
}

void Scrollbar::SetValue(float value)
{
    // An unchanged value dispatches nothing, so a listener that sets the same value back ends
    // there.
    if (std::exchange(_value, Clamp01(value)) != Clamp01(value)) {
        PlaceHandle();
        onValueChanged.Dispatch(_value);
    }
}

void Scrollbar::SetHandleShare(float share)
{
    if (std::exchange(_share, share) != share) {
        PlaceHandle();
    }
}

// The handle is held where it was taken; a press beside it brings its middle there.
bool Scrollbar::OnGrab(const PointerEvent& event)
{
    const float share = HandleShare();
    const float fromHandleStart = PointerAlongTrack(event).value_or(0) - _value * (1 - share);
    // With value 0.5 and share 0.2 the handle starts at 0.4: a press at 0.45 grips 0.05 and leaves
    // the value alone, one at 0.9 grips 0.1 and gives 1.
    _grip = fromHandleStart >= 0 && fromHandleStart <= share ? fromHandleStart : share / 2;
    OnDrag(event);
    return true;
}

void Scrollbar::OnDrag(const PointerEvent& event)
{
    const std::optional<float> pointer = PointerAlongTrack(event);
    const float travel = 1 - HandleShare();
    // A handle that fills the track has no travel to divide by.
    if (pointer && travel > 0 && _isInteractable && UiGroup::AllowsInteraction(Object())) {
        SetValue((*pointer - _grip) / travel);
    }
}

std::optional<float> Scrollbar::PointerAlongTrack(const PointerEvent& event) const
{
    const Rect track = Rectangle().LocalRect();
    const std::optional<Vector2> point = Rectangle().ScreenToLocal(event.position);
    if (!point || track.IsEmpty()) {
        return std::nullopt;
    }
    return (*point - track.min)[_axis] / track.Size()[_axis];
}

float Scrollbar::HandleShare() const
{
    // A track of 400 gives at least 0.2; one of 80 or less is filled.
    return Clamp01(std::max(_share, SHORTEST_HANDLE / std::max(Rectangle().Size()[_axis], SHORTEST_HANDLE)));
}

void Scrollbar::PlaceHandle() const
{
    if (_handle) {
        Vector2 min = Anchor::BOTTOM_LEFT;
        Vector2 max = Anchor::TOP_RIGHT;
        min[_axis] = _value * (1 - HandleShare());
        max[_axis] = min[_axis] + HandleShare();
        _handle->SetAnchors(min, max);
    }
}

} // namespace Engine
