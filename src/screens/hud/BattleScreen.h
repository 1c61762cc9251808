// The part of the HUD that tells how far a battle has come: the level, the wave and the share of that wave slain. It
// follows the battle whether or not it is on show.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/signal/Subscriptions.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {
class BaseCharacter;
}

namespace Games::Scripts::UI {

class BattleScreen final : public Component {
public:
    Handle<Label> waveTxt;
    Handle<Label> levelTxt;
    Handle<Image> waveProgressImage;
    Handle<Button> openSettingBtn;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override { _whileEnabled.RemoveAll(); }

    void OnBeginStartBattle(int level) const;
    void OnStartBattle() { OnNewWave(); }
    void OnNewWave();
    void OnCharacterDead(Core::Battle::BaseCharacter& character);
    void UpdateWaveProgress() const;
    static void OnClickOpenSettingBtn();

    // Since the wave counter last changed, whichever wave they belonged to.
    int _countEnemies = 0;
    Subscriptions _whileEnabled;
};

} // namespace Games::Scripts::UI
