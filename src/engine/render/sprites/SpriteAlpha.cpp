/*
 * Looks up a single alpha in a copy of the sprite's texels, which is read at the first test inside
 * the kept part and then held.
 */
#include "engine/render/sprites/SpriteAlpha.h"

#include "engine/core/Context.h"
#include "engine/render/sprites/SpriteRecord.h"
#include "engine/render/sprites/SpriteTexels.h"

#include <map>

namespace Engine {
namespace {

struct TestedSprites {
    std::map<const SpriteRecord*, SpriteTexels> texels;
};

} // namespace

float SpriteAlphaAt(Sprite sprite, Vector2 uv)
{
    const Rect& kept = sprite.Record().kept;
    if (kept.IsEmpty() || !kept.Contains(uv)) {
        return 0;
    }
    SpriteTexels& texels = Context::Get<TestedSprites>().texels[&sprite.Record()];
    if (texels.colors.empty()) {
        texels = ReadTexels(sprite);
    }
    // `uv` counts upwards but the rows run downwards, so y is measured from the top of the kept
    // part.
    const Vector2 texel = Vector2(uv.x - kept.min.x, kept.max.y - uv.y) * sprite.Size();
    // A point on the far edge would land one texel past the end.
    const int x = std::min(FloorToInt(texel.x), texels.width - 1);
    const int y = std::min(FloorToInt(texel.y), texels.height - 1);
    return static_cast<float>(texels.colors[static_cast<std::size_t>(y) * texels.width + x][3]) / 255;
}

} // namespace Engine
