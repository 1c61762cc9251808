// What a component implements to hear from the pointer. Its object's layout rectangle then takes presses, with or
// without a graphic. An event that the pressed object has no receiver for goes up to the nearest parent that has.
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// In screen pixels; `LayoutRect::ScreenToLocal` turns them into canvas units.
struct PointerEvent {
    Vector2 position{0};
    Vector2 pressPosition{0};
};

class IPointerReceiver {
public:
    virtual ~IPointerReceiver() = default;
};

class IPointerDownReceiver : public virtual IPointerReceiver {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Told when a press on it ends, wherever and however: by a release, by turning into a drag, or by being cancelled.
class IPointerUpReceiver : public virtual IPointerReceiver {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Told after the pointer-up, when press and release were both on it and no drag came between.
class IClickReceiver : public virtual IPointerReceiver {
public:
    virtual void OnClick(const PointerEvent& event) = 0;

    // Asked at the press and again at the release. One that says no still keeps the tap from what lies under it.
    virtual bool AcceptsClicks() const { return true; }
};

class IDragReceiver : public virtual IPointerReceiver {
public:
    // A press that may become a drag. True takes the press for itself, as a gliding list does when it is caught.
    virtual bool OnGrab(const PointerEvent& /*event*/) { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelReceiver : public virtual IPointerReceiver {
public:
    virtual void OnWheel(float notches) = 0;
};

} // namespace Engine
