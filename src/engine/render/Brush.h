// Everything about how a shape is painted but its place: a sprite with a colour and a material's settings.
#pragma once

#include "engine/render/Material.h"

namespace Engine {

struct Brush {
    // `material` may be null.
    static Brush Of(Sprite sprite, Color color, const Material* material, const PropertyBlock& properties = {});

    // With an empty one, shapes are filled with plain colour.
    Sprite sprite;
    // Multiplies the sprite and the colours of the vertices.
    Color color = Colors::WHITE;
    // Opaque white here, with additive blending, paints light in the sprite's silhouette.
    Color overlay;
    Blend blend = Blend::Alpha;
    // Counts only for `DrawList::AddSprite`.
    float clipRight = 0;
    float progress = 0;
    Wipe wipe = Wipe::Pips;
};

} // namespace Engine
