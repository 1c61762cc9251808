// A sprite's texels in memory, for what the system draws rather than the engine, such as the window's icon.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/drawing/Batch.h"

namespace Engine {

struct SpriteTexels {
    int width = 0;
    int height = 0;
    // With straight alpha, in rows from the top down.
    std::vector<PackedColor> colors;
};

// Reads its page as far as the sprite, which must not be empty. Clear margins are left out.
SpriteTexels ReadTexels(const Sprite& sprite);

} // namespace Engine
