// The bar over an enemy. Its fill drops at once, and a lighter one behind it catches up.
#pragma once

#include "data/stats/BaseStat.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Engine {
class SpriteRenderer;
class TextRenderer;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

class HealthBar final : public Component {
public:
    // Fills it, and shows or hides it.
    void Init(const BaseStat& stat, bool isAutoActive);
    // Also shows it.
    void UpdateHealthBar(const BaseStat& stat);

    SpriteRenderer* FillRenderer() const { return fillRenderer.Get(); }

    bool isShowText = false;
    Handle<SpriteRenderer> fillRenderer;
    Handle<SpriteRenderer> fillTransitionRenderer;
    Handle<TextRenderer> txtCurrentHealth;

private:
    Tween _fillTransitionTween;
};

} // namespace Games::Scripts::Core::Battle
