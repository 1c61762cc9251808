/*
 * Turns the battle's signals into two labels and a bar. Each death adds one to a counter that a
 * new wave sets back to 0, and both then work out the bar again from the wave's total. The signals
 * that start a battle are heard from creation on, those for deaths and waves only while the
 * component is enabled.
 */
#include "screens/hud/BattleScreen.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"
#include "data/campaign/SOCampaign.h"
#include "data/signals/GameSignal.h"
#include "screens/hud/WaveText.h"
#include "screens/pause/SettingPopup.h"

#include <fmt/format.h>

namespace Games::Scripts::UI {

using namespace Core::Battle;

void BattleScreen::WhenCreated()
{
    GameSignal::Battle::OnStartBattle.AddListener(this, &BattleScreen::OnStartBattle);
    GameSignal::Battle::OnBeginStartBattle.AddListener(this, &BattleScreen::OnBeginStartBattle);
}

void BattleScreen::WhenEnabled()
{
    _whileEnabled.Add(GameSignal::Battle::OnCharacterDead, this, &BattleScreen::OnCharacterDead);
    _whileEnabled.Add(GameSignal::Battle::OnNewWave, this, &BattleScreen::OnNewWave);
}

void BattleScreen::WhenStarted()
{
    openSettingBtn->onClick.AddListener(this, OnClickOpenSettingBtn);
}

void BattleScreen::OnBeginStartBattle(int level) const
{
    levelTxt->SetText(fmt::format("Level {}", level));
}

void BattleScreen::OnNewWave()
{
    waveTxt->SetText(CurrentWaveText());
    // The start of a battle comes through here as well, so the count of the last one isn't carried
    // over.
    _countEnemies = 0;
    UpdateWaveProgress();
}

void BattleScreen::OnCharacterDead(BaseCharacter& /*character*/)
{
    ++_countEnemies;
    UpdateWaveProgress();
}

void BattleScreen::UpdateWaveProgress() const
{
    const BattleController& battle = BattleController::Instance();
    const WaveData* wave = SOCampaign::Instance()->GetWaveData(battle.CurrentLevelPlaying(), battle.CurrentWave());
    // A wave without data counts as 0 enemies, which gives an empty bar below instead of a
    // division by zero.
    const int total = wave != nullptr ? wave->TotalAmountEnemy() : 0;
    // With 3 of 12 slain the bar stands at 0.25. Divided as whole numbers it would be 0.
    waveProgressImage->SetFillAmount(total > 0 ? static_cast<float>(_countEnemies) / static_cast<float>(total) : 0);
}

void BattleScreen::OnClickOpenSettingBtn()
{
    Popups::SettingPopup::Request();
}

} // namespace Games::Scripts::UI
