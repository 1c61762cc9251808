/*
 * Registers the renderer with the stage while it is enabled, and tracks whether its material is
 * shared or its own. Setting a shared material clears that mark, so the next call of OwnMaterial
 * copies again.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Brush.h"
#include "engine/render/drawing/Stage.h"

#include <utility>

namespace Engine {

void Renderer::SetSharedMaterial(MaterialRef material)
{
    _material = std::move(material);
    _isMaterialOwn = false;
}

const MaterialRef& Renderer::OwnMaterial()
{
    // The exchange sets the mark and returns what it was, so just the first call copies; later
    // ones return the same material.
    if (!std::exchange(_isMaterialOwn, true)) {
        _material = _material ? _material->Clone() : Material::Create();
    }
    return _material;
}

void Renderer::WhenEnabled()
{
    Stage::Get().Add(*this);
}

void Renderer::WhenDisabled()
{
    Stage::Get().Remove(*this);
}

Brush Renderer::MakeBrush(Sprite sprite, Color color) const
{
    return Brush::Of(sprite, color, _material.get(), _properties);
}

} // namespace Engine
