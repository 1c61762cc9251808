/*
 * Draws a particle's random traits once at birth, and works out its quad for any later time
 * directly from them. Emit picks one heading for both the birth place and the flight and takes
 * them through the emitter's transform; QuadAt derives flight, size, angle and tint from the age.
 * Only birth draws from the shared random source, so drawing a frame does not change what later
 * particles get.
 */
#include "engine/effects/Particle.h"

#include "engine/effects/Decoration.h"
#include "engine/effects/ParticleSettings.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

float Draw(Between range)
{
    return Decoration::Chance().Range(range.min, range.max);
}

template <class T>
T PickOne(const std::vector<T>& choices, T otherwise)
{
    const int index = Decoration::Chance().Range(0, static_cast<int>(choices.size()));
    return choices.empty() ? otherwise : choices[static_cast<std::size_t>(index)];
}

Vector2 Heading(float degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vector2 BirthPlace(const EmitterShape& shape, Vector2 heading)
{
    switch (shape.kind) {
    // The square root spreads births evenly over the area: a draw of 0.25 lands at half the
    // radius, within which lies a quarter of the disc.
    case EmitterShape::Kind::Disc: return shape.halfSize * heading * std::sqrt(Draw({0, 1}));
    case EmitterShape::Kind::Ring: return shape.halfSize * heading;
    case EmitterShape::Kind::Box: return shape.halfSize * Vector2{Draw({-1, 1}), Draw({-1, 1})};
    }
    return Vector2(0);
}

struct Flight {
    Vector2 travelled;
    Vector2 velocity;
};

Flight Fly(Vector2 velocity, Vector2 gravity, float drag, float seconds)
{
    // Below this the formula with drag loses more to rounding than the drag is worth.
    constexpr float NEGLIGIBLE_DRAG = 0.02F;
    // This branch also serves a drag of 0, by which the formula below would divide.
    if (drag < NEGLIGIBLE_DRAG) {
        return {(velocity + gravity * (seconds / 2)) * seconds, velocity + gravity * seconds};
    }
    const Vector2 terminal = gravity / drag;
    // The share of the difference from terminal velocity that is left. Without gravity, a speed of
    // 6 under a drag of 2 is down to about 2.2 after half a second, having covered about 1.9.
    const float kept = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * ((1 - kept) / drag), terminal + (velocity - terminal) * kept};
}

} // namespace

Particle Particle::Emit(const ParticleSettings& settings, Between directions, const Affine& emitter, double birthTime)
{
    const Vector2 heading = Heading(Draw(directions));
    // Gravity and size take only the emitter's scale. Gravity thus keeps its direction when the
    // emitter is turned, while the velocity turns with it.
    const float scale = Length(emitter.yAxis);
    return {
        .birthTime = birthTime,
        .lifetime = Draw(settings.lifetime),
        .position = emitter.TransformPoint({BirthPlace(settings.shape, heading), 0}),
        .velocity = XY(emitter.TransformVector({heading * Draw(settings.speed), 0})),
        .gravity = settings.gravity * scale,
        .size = Draw(settings.size) * scale,
        .rotation = Draw(settings.rotation),
        .spin = Draw(settings.spin),
        .sprite = PickOne(settings.sprites, {}),
        .color = PickOne(settings.colors, Colors::WHITE),
    };
}

std::array<Vertex, 4> Particle::QuadAt(double time, const ParticleSettings& settings) const
{
    const auto age = static_cast<float>(time - birthTime);
    const float life = age / lifetime;
    const Flight flight = Fly(velocity, gravity, settings.drag, age);

    const float travelAngle = settings.facesTravel ? Degrees(std::atan2(flight.velocity.y, flight.velocity.x)) : 0;
    const Rect bounds = sprite ? sprite.Bounds() : Rect{Vector2(-0.5F), Vector2(0.5F)};
    // Dividing by the sprite's width makes the size a width, and the height follows in proportion:
    // a sprite of 2 by 1 at size 1 is drawn 1 by 0.5.
    const float scale = size * settings.sizeOverLife.At(life) / bounds.Width();
    const Vector2 right = Heading(rotation + spin * age + travelAngle) * scale;
    const Vector2 up{-right.y, right.x};

    Color tint = color * settings.colorOverLife.At(life);
    tint.a *= settings.alphaOverLife.At(life);

    const auto corner = [&](Vector2 uv) {
        const Vector2 offset = bounds.min + bounds.Size() * uv;
        return Vertex{position + Vector3(flight.travelled + right * offset.x + up * offset.y, 0), uv, tint};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

} // namespace Engine
