// Draws a sprite in the world, with its pivot at its object's origin.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite shown = {}, int order = 0);

    void Draw(DrawList& list) override;

    // An empty one draws nothing.
    Sprite sprite;
    Color color = Colors::WHITE;
    // Mirrors about the pivot.
    bool flipX = false;
    bool flipY = false;
    // In world units, in place of the sprite's own. A nine-slice keeps its border; any other sprite stretches.
    std::optional<Vector2> size;
};

} // namespace Engine
