// The pictures of a special skill, a shorter cooldown and a new hero, each on the card that owns it.
#pragma once

#include "engine/canvas/Image.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class SpecialUpgrade final : public Component {
public:
    void SetIcon(Sprite sprite) const { icon->sprite = sprite; }

    Handle<Image> icon;
};

class CooldownUpgrade final : public Component {
public:
    Handle<Image> icon;
};

class NewHeroUpgrade final : public Component {
public:
    Handle<Image> icon;
    // The die that the hero brings, and the first weapon on it.
    Handle<Image> dieFace;
    Handle<Image> weaponIcon;
};

} // namespace Games::Scripts::Core::Battle
