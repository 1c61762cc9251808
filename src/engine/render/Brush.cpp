/*
 * Gathers a sprite, a colour, property values and an optional material into one brush.
 */
#include "engine/render/Brush.h"

namespace Engine {

Brush Brush::Of(Sprite sprite, Color color, const Material* material, const PropertyBlock& properties)
{
    const PropertyBlock values = material != nullptr ? properties.Over(*material) : properties;
    Brush brush{.sprite = sprite,
                .color = color,
                .overlay = values.GetColor(PropertyId::OverlayColor),
                .clipRight = values.GetFloat(PropertyId::ClipUvRight),
                .progress = values.GetFloat(PropertyId::Progress)};
    // Without a material, blend and wipe keep the defaults of `Brush`, and the colour stays as it
    // was passed in.
    if (material != nullptr) {
        brush.color = color * material->color;
        brush.blend = material->blend;
        brush.wipe = material->wipe;
    }
    return brush;
}

} // namespace Engine
