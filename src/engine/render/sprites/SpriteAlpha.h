// Reads a sprite's alpha without the graphics device, for hit tests that follow its silhouette.
#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

// `uv` runs from (0, 0) at the sprite's lower left to (1, 1). The first call for a sprite reads its page.
float SpriteAlphaAt(Sprite sprite, Vector2 uv);

} // namespace Engine
