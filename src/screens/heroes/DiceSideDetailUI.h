// One face of a hero's die on the hero detail screen: the weapon that it fires, and its shots at the start of a battle.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class DiceSideDetailUI final : public Component {
public:
    // Faces count from 1 to 6; any other changes nothing.
    void SetSideData(int sideIndex, int heroId);
    void PlayBounceAnimation();

    int weaponId() const { return _weaponId; }

    Handle<Image> bg;
    Handle<Label> countTxt;
    Handle<Image> weaponIcon;

private:
    int _weaponId = 0;
    Tween _bounceTween;
};

} // namespace Games::Scripts::UI
