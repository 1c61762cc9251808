/*
 * Turns one press into events for the receivers on or above the object that was hit. The
 * constructor settles who may get the drag, the click and the pointer up; MoveTo can withdraw the
 * click or turn the press into a drag, and Release or Cancel closes what is still open. A receiver
 * of the pointer up hears it before a drag begins, and not a second time at the release.
 */
#include "engine/input/Gesture.h"

#include "engine/input/HitTest.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

using HitTest::Bubble;
using HitTest::Send;

// A finger that strays less than this share of the screen's width is still tapping.
constexpr float DRAG_THRESHOLD = 0.02F;

} // namespace

Gesture::Gesture(SceneObject* hit, Vector2 position)
    : _event{position, position}, _dragTarget(Bubble<IDragReceiver>(hit))
{
    bool isTaken = false;
    // OnGrab stands first in the condition so that each receiver is asked, even after one has
    // taken the press.
    Send<IDragReceiver>(_dragTarget.Get(), [&](auto& receiver) { isTaken = receiver.OnGrab(_event) || isTaken; });
    // A taken press has no click or pointer events, but can still become a drag.
    if (isTaken) {
        return;
    }
    SceneObject* control = Bubble<IClickReceiver>(hit);
    _clickTarget = control != nullptr && HitTest::IsClickable(*control) ? control : nullptr;
    _upTarget = Bubble<IPointerUpReceiver>(hit);
    Send<IPointerDownReceiver>(Bubble<IPointerDownReceiver>(hit),
                               [this](auto& receiver) { receiver.OnPointerDown(_event); });
}

void Gesture::MoveTo(Vector2 position)
{
    // The click is lost for the rest of this press, even if the control becomes clickable again.
    if (_clickTarget && !HitTest::IsClickable(*_clickTarget)) {
        _clickTarget = nullptr;
    }
    // The new position is stored in any case, since Release looks for the control under it.
    if (std::exchange(_event.position, position) == position || !_dragTarget) {
        return;
    }
    // On a screen 1000 wide the drag begins beyond 20, measured from the press and not from the
    // last position.
    if (!_isDragging && Distance(position, _event.pressPosition) > DRAG_THRESHOLD * Screen::Width()) {
        _isDragging = true;
        _clickTarget = nullptr;
        EndPress();
        Send<IDragReceiver>(_dragTarget.Get(), [this](auto& receiver) { receiver.OnBeginDrag(_event); });
    }
    if (_isDragging) {
        Send<IDragReceiver>(_dragTarget.Get(), [this](auto& receiver) { receiver.OnDrag(_event); });
    }
}

void Gesture::Release()
{
    // Settled before Cancel, whose receivers may change what lies under the pointer.
    const bool isClick = _clickTarget && Bubble<IClickReceiver>(HitTest::At(_event.position)) == _clickTarget.Get();
    Cancel();
    if (isClick) {
        Send<IClickReceiver>(_clickTarget.Get(), [this](auto& receiver) {
            if (receiver.AcceptsClicks()) {
                receiver.OnClick(_event);
            }
        });
    }
}

void Gesture::Cancel()
{
    EndPress();
    if (std::exchange(_isDragging, false)) {
        Send<IDragReceiver>(_dragTarget.Get(), [this](auto& receiver) { receiver.OnEndDrag(_event); });
    }
}

void Gesture::EndPress()
{
    // The target is cleared before the event goes out, so a later call finds none and sends
    // nothing.
    Send<IPointerUpReceiver>(std::exchange(_upTarget, nullptr).Get(),
                             [this](auto& receiver) { receiver.OnPointerUp(_event); });
}

} // namespace Engine
