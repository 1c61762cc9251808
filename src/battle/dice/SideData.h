// One face of a die: which weapon it fires and how many times, with the icon and the number that show it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Engine {
class SpriteRenderer;
class TextRenderer;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

class SideData final : public Component {
public:
    int Count() const { return _count; }
    void SetCount(int count);
    void IncreaseCount(int amount) { SetCount(_count + amount); }
    void SetIcon(Sprite icon) const;
    // Blinks the number green, also while the battle is paused.
    void FlashCount();

    // The number of the weapon.
    int projectileType = 1;
    Handle<SpriteRenderer> sideSprites;
    Handle<TextRenderer> countTxt;

private:
    void WhenStarted() override { SetCount(_count); }
    void WhenDisabled() override { _flash.Complete(); }

    int _count = 1;
    Tween _flash;
};

} // namespace Games::Scripts::Core::Battle
