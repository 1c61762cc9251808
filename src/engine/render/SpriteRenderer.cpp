/*
 * Adds one sprite to the draw list, at its own measure or at the size set here. The pivot stays at
 * the object's origin either way, which is why flipping can be a plain change of sign.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

SpriteRenderer::SpriteRenderer(Sprite shown, int order) : sprite(shown)
{
    sortingOrder = order;
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (!sprite) {
        return;
    }
    if (flipX || flipY) {
        // The mirror stands on the right so that it acts in the object's own space, before the
        // placement.
        list.SetTransform(Object().LocalToWorld() * Affine{{flipX ? -1 : 1, 0, 0}, {0, flipY ? -1 : 1, 0}});
    }
    if (size) {
        // A size of (4, 2) with the pivot at (0.5, 0) gives a rectangle from (-2, 0) to (2, 2).
        const Rect rect{-sprite.Pivot() * *size, (1.0F - sprite.Pivot()) * *size};
        list.AddSprite(MakeBrush(sprite, color), rect, 1 / sprite.PixelsPerUnit());
    } else {
        list.AddSprite(MakeBrush(sprite, color), sprite.Bounds());
    }
}

} // namespace Engine
