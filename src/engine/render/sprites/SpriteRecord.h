// What the bake says of one sprite. The catalogue owns it; a `Sprite` points at it.
#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

class SpriteAtlas;
struct Texture;

struct SpriteRecord {
    std::string key;
    Vector2 size{0};
    Vector2 pivot{0.5F};
    Border border;
    float pixelsPerUnit = 100;
    // A nine-slice with nothing in its middle.
    bool isHollow = false;

    SpriteAtlas* atlas = nullptr;
    const Texture* page = nullptr;
    // Clear margins are not stored. This is the rest, from (0, 0) at the sprite's lower left to (1, 1).
    Rect kept;
    // A point of the sprite lies at `pageOrigin + point * pageScale` in the page's texture coordinates.
    Vector2 pageOrigin{0};
    Vector2 pageScale{0};
};

} // namespace Engine
