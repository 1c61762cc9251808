// One hero's card in the hero list, which keeps it. An unlocked hero's card opens the detail screen; a locked one shows
// the pieces collected, and unlocks the hero once they are complete.
#pragma once

#include "data/heroes/SOHeroDiceData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ShineSweep.h"

namespace Games::Scripts::UI {

class HeroElementUI final : public Component {
public:
    void SetView(const HeroDice& heroDice, bool isUnlocked);

    Handle<Button> button;
    Handle<Image> unlockedHeroIcon;
    Handle<Label> name;
    Handle<Label> currencyTxt;
    Handle<Image> currencyIcon;
    Handle<SceneObject> lockedGO;
    Handle<SceneObject> unlockedGO;
    Handle<Image> lockedHeroIcon;
    Handle<SceneObject> upgradeableIcon;
    Handle<SceneObject> unlockableIcon;
    // Its parent is the whole bar.
    Handle<Image> unlockProgress;
    Handle<Label> unlockProgressTxt;
    Handle<ShineSweep> shinyEffect;

    // The unlocked card's body and the window behind the hero, which take the hero's colours.
    Handle<Image> banner;
    Handle<Image> window;

private:
    void ShowUnlocked(const HeroDice& hero);
    void ShowLocked(const HeroDice& hero);
    void ShowProgress(int have, int need) const;
};

} // namespace Games::Scripts::UI
