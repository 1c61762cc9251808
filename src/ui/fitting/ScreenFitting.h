// Components that fit the interface to the device's screen. Each acts once, since the screen never changes.
#pragma once

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/LayoutRect.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

// Has the canvas follow the screen's height on screens at least as wide as its reference, and the width on others, so
// that the reference area always fits.
class MultiResolution final : public Component {
public:
    Handle<CanvasScaler> canvasScaler;

private:
    void WhenAttached() override { canvasScaler = Object().GetOrAdd<CanvasScaler>(); }
    void WhenStarted() override;
};

// Enlarges its object on screens that are wider than the base shape.
class ScaleResolution final : public Component {
public:
    float baseWidth = 1920;
    float baseHeight = 1080;

private:
    void WhenStarted() override;
};

// Anchors its rectangle to the part of the screen that no notch covers. Its parent fills the screen.
class SafeArea final : public CanvasComponent {
public:
    // Reach that edge of the screen all the same.
    bool includeBottom = false;
    bool includeTop = false;

private:
    void WhenCreated() override;
};

} // namespace Games::Scripts::UI
