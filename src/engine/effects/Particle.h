// One particle, as it was born. Everything later follows from its age, so nothing is stepped from frame to frame and
// an effect looks the same at every frame rate. Its effect owns it.
#pragma once

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Engine {

struct Between;
struct ParticleSettings;
struct Vertex;

struct Particle {
    // `emitter` places it in the space in which it will be drawn. It takes its direction from `directions`.
    static Particle Emit(const ParticleSettings& settings, Between directions, const Affine& emitter, double birthTime);

    bool IsDeadAt(double time) const { return time - birthTime >= lifetime; }
    std::array<Vertex, 4> QuadAt(double time, const ParticleSettings& settings) const;

    double birthTime = 0;
    float lifetime = 0;
    Vector3 position{0};
    Vector2 velocity{0};
    Vector2 gravity{0};
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Sprite sprite;
    Color color;
};

} // namespace Engine
