/*
 * Forwards each request for a screen or popup to that view's own static functions, through one
 * object that is handed to `BattleScreens::Connect`.
 */
#include "app/hud/BattleScreenSeam.h"

#include "battle/control/BattleScreens.h"
#include "screens/home/HomeFightingScreen.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/pause/RevivePopup.h"
#include "screens/result/ResultBattlePopup.h"

namespace Games::Scripts::App {
namespace {

using namespace Core::Battle;
using namespace UI::Popups;

class Screens final : public IBattleScreens {
public:
    void PreloadGameplayScreen() override { UI::GameplayScreen::PreloadView(); }
    void OpenHomeScreen() override { UI::HomeFightingScreen::OpenViewAsync(); }
    void OpenGameplayScreen() override { UI::GameplayScreen::OpenViewAsync(); }

    void OpenRevivePopup(ScoreReader readScore) override
    {
        // The reader is copied into the callback and called there, so the popup gets the score as
        // it stands when the callback runs, not as it stood when the popup was asked for.
        RevivePopup::OpenViewAsync([readScore](RevivePopup& popup) {
            const BattleScore score = readScore();
            popup.InitData(score.level, score.killFraction);
        });
    }

    void OpenLoseResult(ScoreReader readScore) override
    {
        ResultBattlePopup::OpenViewAsync([readScore](ResultBattlePopup& popup) {
            const BattleScore score = readScore();
            popup.InitLoseResult(score.level, score.killFraction);
        });
    }

    void OpenWinResult(int level) override
    {
        // The level is captured by value, since the callback may run after this method has
        // returned.
        ResultBattlePopup::OpenViewAsync([level](ResultBattlePopup& popup) { popup.InitWinResult(level); });
    }
};

} // namespace

void ConnectBattleScreens()
{
    BattleScreens::Connect(std::make_unique<Screens>());
}

} // namespace Games::Scripts::App
