// A window onto content that is taller or wider than it: dragged, flung, rolled with the wheel, springy at its ends.
// It moves on unscaled time.
//
//     ScrollView& list = panel.AddChild("List").Stretch().Add<ScrollView>();
//     list.AddContent().Add<ColumnLayout>(20).fitsHeight = true;
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/input/PointerReceivers.h"

namespace Engine {

class Scrollbar;

enum class ScrollAxis { Horizontal, Vertical };

class ScrollView final : public CanvasComponent, public IDragReceiver, public IWheelReceiver {
public:
    explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : _axis(static_cast<int>(axis)) {}

    // A child of the viewport.
    Handle<LayoutRect> content;
    // Without one, its own rectangle.
    Handle<LayoutRect> viewport;

    // Masks this object and gives it a `content` child that spans it, hung from its top (or its left edge).
    LayoutRect& AddContent();
    LayoutRect& Viewport() const { return viewport ? *viewport : Rectangle(); }

    // The bar and the view follow each other from then on.
    Scrollbar* AttachedScrollbar() const { return _scrollbar.Get(); }
    void AttachScrollbar(Scrollbar& scrollbar);

    // 0 shows the bottom (or left) end and 1 the top (or right). Content that fits rests at the top (or left).
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    // Of the content, in canvas units a second.
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    bool OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void LateUpdate() override;
    void WhenDisabled() override;

    // The offset is how far the content has moved from showing its bottom (or left) end: 0 up to `Range`.
    float Offset() const;
    void SetOffset(float offset);
    float Slack() const;
    float Range() const { return std::max(0.0F, Slack()); }
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0F, Range()); }
    float ViewLength() const { return Viewport().Size()[_axis]; }
    std::optional<float> PointerAlongAxis(const PointerEvent& event) const;

    void Glide(float seconds);
    void RefreshScrollbar() const;

    int _axis;
    Handle<Scrollbar> _scrollbar;
    float _velocity = 0;
    bool _isDragging = false;
    float _dragOrigin = 0;
    float _lastOffset = 0;
};

} // namespace Engine
