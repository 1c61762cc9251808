// A ribbon along the way that its object has just come, on scaled time. Disabling it clears it.
#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace Engine {

class Trail final : public Renderer {
public:
    // Stretched along it, with its right edge at the object.
    Sprite sprite;
    Color color = Colors::WHITE;
    Blend blend = Blend::Alpha;
    // At the object, and growing with its scale.
    float width = 0.2F;
    // How many seconds of the way it shows.
    float lifetime = 0.2F;
    // Factors, from 0 at the object to 1 at the tail.
    Curve widthOverLife = Curve::Ramp(1, 0.2F);
    Keyframes<Color> colorOverLife = Keyframes<Color>::Constant(Colors::WHITE);

    // While it is not emitting, what is there stays behind and fades.
    void SetEmitting(bool emitting) { _isEmitting = emitting; }
    // For when the object has jumped rather than travelled.
    void Clear() { _marks.clear(); }

    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vector3 position;
        double time;
    };

    void WhenDisabled() override;
    void LateUpdate() override;

    // Oldest first.
    std::deque<Mark> _marks;
    bool _isEmitting = true;
};

} // namespace Engine
