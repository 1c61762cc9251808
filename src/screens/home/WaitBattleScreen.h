// The panel that `HomeScreen` shows between battles: the chapter, a fight button and a castle level that costs nothing.
// It acts only in a scene that holds it, which the main scene does not.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class WaitBattleScreen final : public Component {
public:
    Handle<Button> SettingBtn;
    Handle<Button> FightBtn;
    Handle<Button> LevelUpCastleBtn;
    // It shows the castle's level.
    Handle<Label> castleHpTxt;
    Handle<Label> txtNameChapter;

private:
    void WhenCreated() override;

    void OnClickFightBtn() const;
    void OnLevelUpCastle() const;
    void ShowChapter() const;
    void ShowCastleLevel() const;
};

} // namespace Games::Scripts::UI
