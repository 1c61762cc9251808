/*
 * Fills two labels from the player's data and ties three buttons to their actions. The fight
 * button only sends out the current level, for the listeners of that signal to act on. The labels
 * don't follow the data by themselves, so each change made or heard of here has to write them
 * again.
 */
#include "screens/home/WaitBattleScreen.h"

#include "data/campaign/SOThemesData.h"
#include "data/castle/SOCastleData.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "foundation/logging/LogConsole.h"

#include <fmt/format.h>

namespace Games::Scripts::UI {

void WaitBattleScreen::WhenCreated()
{
    ShowChapter();
    ShowCastleLevel();
    SettingBtn->onClick.AddListener([] { Log::Info("OnClickSetting"); });
    FightBtn->onClick.AddListener(this, &WaitBattleScreen::OnClickFightBtn);
    LevelUpCastleBtn->onClick.AddListener(this, &WaitBattleScreen::OnLevelUpCastle);
    // The current level may have changed with the battle, so the label is built again.
    GameSignal::Battle::OnEndBattle.AddListener(this, &WaitBattleScreen::ShowChapter);
}

void WaitBattleScreen::OnClickFightBtn() const
{
    LogConsole::LogInfo(*this, "OnClickFightBtn");
    GameSignal::Battle::OnBeginStartBattle.Dispatch(PlayerModel::ProgressData().CurrentLevel);
}

void WaitBattleScreen::OnLevelUpCastle() const
{
    PlayerModel::CastleData().LevelUp();
    ShowCastleLevel();
}

void WaitBattleScreen::ShowChapter() const
{
    const SOThemeItem* theme = SOThemesData::Instance()->currentThemeData();
    const int level = PlayerModel::ProgressData().CurrentLevel;
    // Without a theme only the number and the dot are left, so level 3 reads "3.".
    txtNameChapter->SetText(fmt::format("{}.{}", level, theme != nullptr ? theme->nameTheme : ""));
}

void WaitBattleScreen::ShowCastleLevel() const
{
    castleHpTxt->SetText(std::to_string(SOCastleData::Instance()->GetCurrentLevel()));
}

} // namespace Games::Scripts::UI
