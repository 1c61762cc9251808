// Tweens of things on a canvas. Those of a rectangle are made for its object, like the placement tweens, so that
// `Tweens::KillAll(object)` ends both kinds; the others are made for the component.
#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

namespace Engine {

class Graphic;
class Image;
class LayoutRect;
class UiGroup;

namespace Tweens {

Tween Fade(UiGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween FillAmount(Image& image, float amount, float duration);

Tween AnchoredMove(LayoutRect& rect, Vector2 position, float duration);
Tween AnchoredMoveX(LayoutRect& rect, float x, float duration);
Tween AnchoredMoveY(LayoutRect& rect, float y, float duration);
Tween SizeDelta(LayoutRect& rect, Vector2 size, float duration);

} // namespace Tweens
} // namespace Engine
