// What a particle effect emits, and how that moves and looks. Lengths are in the units of the effect's object, so they
// grow with its scale, and on a canvas they are canvas units. Angles are in degrees, anticlockwise from the right.
#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Engine {

// A number that each particle draws anew: `{0.4F, 0.8F}`, or plain `0.5F` for all alike.
struct Between {
    Between(float value) : min(value), max(value) {}

    Between(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

// Where particles are born. In the round ones each starts out from the centre in the direction that it flies.
struct EmitterShape {
    enum class Kind { Disc, Ring, Box };

    static EmitterShape Disc(float radius) { return {Kind::Disc, Vector2(radius)}; }
    static EmitterShape Ring(float radius) { return {Kind::Ring, Vector2(radius)}; }
    static EmitterShape Box(Vector2 size) { return {Kind::Box, size * 0.5F}; }

    Kind kind = Kind::Disc;
    Vector2 halfSize{0};
};

struct ParticleSettings {
    // Each particle takes one of these, and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{Colors::WHITE};
    Blend blend = Blend::Alpha;
    int sortingOrder = 0;

    // After the delay: `burst` particles at once, then `rate` a second for the duration. A loop repeats both.
    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 0;
    bool loops = false;

    EmitterShape shape;
    Between lifetime = 0.5F;
    Between direction{0, 360};
    Between speed = 0;
    // Under a drag of d, a speed falls to 1/e of itself in 1/d seconds.
    float drag = 0;
    Vector2 gravity{0};

    // The width of its sprite.
    Between size = 1;
    Between rotation = 0;
    // In degrees a second.
    Between spin = 0;
    // Adds the way that it is flying to its rotation, for sprites that point right.
    bool facesTravel = false;

    // Factors, from its birth at 0 to its death at 1.
    Curve sizeOverLife = Curve::Constant(1);
    Keyframes<Color> colorOverLife = Keyframes<Color>::Constant(Colors::WHITE);
    Curve alphaOverLife{{0.6F, 1}, {1, 0}};

    // Otherwise particles stay behind when the object moves on.
    bool movesWithObject = false;
    Clock clock = Clock::Scaled;
};

} // namespace Engine
