// Draws a mesh in its material's colour, with the material's sprite on the mesh's panels. The colour tints the sprite
// only where there is no solid to tint, as on a quad.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(MeshRef shown = {}, MaterialRef material = {});

    void Draw(DrawList& list) override;

    MeshRef mesh;
    // As a share of the mesh's width; 0 for none. The ink also shades the sides that face away from the light.
    float outlineWidth = 0.06F;
    Color inkColor = Color::Hex(0x2A1E45);
};

} // namespace Engine
