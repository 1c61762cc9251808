// A track, which is its own rectangle, with a handle that is dragged along it.
#pragma once

#include "engine/canvas/ScrollView.h"
#include "engine/signal/Signal.h"

namespace Engine {

class Scrollbar final : public CanvasComponent, public IDragReceiver {
public:
    explicit Scrollbar(ScrollAxis axis = ScrollAxis::Vertical) : _axis(static_cast<int>(axis)) {}

    Signal<float> onValueChanged;

    // A child that the bar sizes and moves; give it an image.
    LayoutRect& AddHandle();

    // From 0 at the bottom (or left) to 1.
    float Value() const { return _value; }
    void SetValue(float value);
    // The handle's share of the track. It never gets too short to see.
    void SetHandleShare(float share);

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    bool OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    std::optional<float> PointerAlongTrack(const PointerEvent& event) const;
    float HandleShare() const;
    void PlaceHandle() const;

    int _axis;
    Handle<LayoutRect> _handle;
    float _value = 1;
    float _share = 0.2F;
    float _grip = 0;
    bool _isInteractable = true;
};

} // namespace Engine
