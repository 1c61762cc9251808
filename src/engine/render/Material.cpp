/*
 * Keeps shader properties as optionals, so that one set to zero differs from one never set.
 * Reading turns an unset value into clear or 0, while laying one block over another goes by
 * whether a value is present.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

void RequireColor(PropertyId id, bool isColor)
{
    // Both sides are booleans, so either mismatch throws: a colour id used for a float, or a float
    // id used for a colour.
    if ((id == PropertyId::OverlayColor) != isColor) {
        throw std::invalid_argument(isColor ? "That shader property is a float" : "That shader property is a colour");
    }
}

} // namespace

Color PropertyBlock::GetColor(PropertyId id) const
{
    RequireColor(id, true);
    return _overlayColor.value_or(Colors::CLEAR);
}

void PropertyBlock::SetColor(PropertyId id, Color value)
{
    RequireColor(id, true);
    _overlayColor = value;
}

float PropertyBlock::GetFloat(PropertyId id) const
{
    RequireColor(id, false);
    // The colour id has been turned away above, so whatever is not Progress is ClipUvRight. A
    // further float id would need a case here and in SetFloat.
    return (id == PropertyId::Progress ? _progress : _clipUvRight).value_or(0);
}

void PropertyBlock::SetFloat(PropertyId id, float value)
{
    RequireColor(id, false);
    (id == PropertyId::Progress ? _progress : _clipUvRight) = value;
}

PropertyBlock PropertyBlock::Over(const PropertyBlock& base) const
{
    PropertyBlock merged;
    // An overlay set with alpha 0 still hides that of the base, because presence decides and not
    // the value.
    merged._overlayColor = _overlayColor ? _overlayColor : base._overlayColor;
    merged._clipUvRight = _clipUvRight ? _clipUvRight : base._clipUvRight;
    merged._progress = _progress ? _progress : base._progress;
    return merged;
}

MaterialRef Material::Create(Color color, Sprite sprite)
{
    auto material = std::make_shared<Material>();
    material->color = color;
    material->sprite = sprite;
    return material;
}

MaterialRef Material::Clone() const
{
    MaterialRef copy = Create(color, sprite);
    // Create took just the colour and the sprite; this copies the property block part, unset
    // values included. A new field of Material must be copied here too, or renderers lose it when
    // they take a copy of their own.
    static_cast<PropertyBlock&>(*copy) = *this;
    copy->blend = blend;
    copy->wipe = wipe;
    return copy;
}

} // namespace Engine
