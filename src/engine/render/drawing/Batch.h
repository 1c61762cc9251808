// What the graphics device is given to draw: triangles in the target's pixels, a batch for each draw call.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

struct Texture;

// One for each fragment shader in content/shaders, which says what it makes of a vertex.
enum class Shading { Sprite, ShrunkSprite, Backdrop, Solid, Glyph, Wipe };
constexpr int SHADING_COUNT = 6;

using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor Pack(Color color)
{
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0F) * 255 + 0.5F : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

struct TargetVertex {
    Vector2 position;
    Vector2 uv;
    PackedColor color{};
    // These two are the same all over a triangle.
    PackedColor secondColor{};
    Vector3 parameters;
};

struct BatchKey {
    Shading shading = Shading::Solid;
    const Texture* texture = nullptr;

    bool operator==(const BatchKey&) const = default;
};

struct Batch {
    BatchKey key;
    std::vector<std::uint32_t> indices;
};

} // namespace Engine
