// An icon and a "+amount" on a tile: a level on the castle track, or a row of a battle's rewards. It moves on unscaled
// time.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/Prelude.h"

namespace Engine {
class ParticleEffect;
}

namespace Games::Scripts::UI {

class RewardNode final : public Component {
public:
    // Each of these leaves the node without an icon when the icon's sprite is empty.
    void SetupCastle(Sprite bgSprite, Sprite iconSprite, int value);
    void SetupTower(Sprite iconSprite, int value, Color bgColor);
    void SetUpResult(Sprite iconSprite, int value);
    // The icon becomes 100 by 131 for a hero's piece, and otherwise 88 by 88.
    void SetUpResultAnimated(Sprite iconSprite, int value, float duration, float startScale, bool isHero);

    void SetBackground(Sprite bgSprite);
    void SetUpgradeable(bool isUpgradeable);

    // Swells to that scale and back, with a burst of its particles.
    void PlayUpgradeFx(float scaleUp, float duration);
    // Grows to full size while its amount counts up.
    void PlayScaleAndCount(int targetValue, float duration, float startScale);

    Handle<Image> icon;
    Handle<Label> valueTxt;
    Handle<Image> bg;
    // These two are optional. The badge marks the level that can be bought now.
    Handle<ParticleEffect> particle;
    Handle<SceneObject> upgradeableIcon;

private:
    void SetIcon(Sprite iconSprite) const;
    void ShowValue(int value) const;

    Routine IEPulse(float scaleUp, float duration);
    Routine IECount(int targetValue, float duration);

    RoutineHandle _animateCt;
    RoutineHandle _upgradeFxCt;
};

} // namespace Games::Scripts::UI
