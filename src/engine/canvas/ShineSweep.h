// A slanted band of light that crosses the image on the same object, within its silhouette and beneath its children.
// Add it after the image. It shows only while it is enabled and playing, and runs on unscaled time.
#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/Graphic.h"

namespace Engine {

class ShineSweep final : public Graphic {
public:
    ShineSweep();

    // Seconds for one crossing, and between two.
    float duration = 0.7F;
    float rest = 0.6F;
    // In canvas units.
    float bandWidth = 140;
    // Keeps the light off the picture's outline.
    Insets insets;

    // Sweeps back and forth until it is stopped. A sweep that is playing carries on.
    void Play();
    void Stop() { _startTime.reset(); }
    bool IsPlaying() const { return _startTime.has_value(); }

    void Draw(DrawList& list, float opacity) override;

private:
    std::optional<double> _startTime;
};

} // namespace Engine
