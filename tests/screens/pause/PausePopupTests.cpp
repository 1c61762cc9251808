/*
 * Follows the player through the settings, revive and give-up popups and checks game time, stored
 * settings and gold. Game time stops while the settings or the revive offer is open and must run
 * again afterwards. Some tests count signals through a listener to show that something happened
 * once or not at all. Others let the castle fall while the settings are open or still loading, and
 * expect the result of the loss to win.
 */
#include "data/settings/GameSettingsModel.h"
#include "data/signals/GameSignal.h"
#include "screens/BattleScreensTest.h"
#include "screens/pause/RevivePopup.h"
#include "screens/pause/SettingPopup.h"

namespace Testing {
namespace {

using namespace UI::Popups;
using PausePopupTest = BattleScreensTest;

TEST_F(PausePopupTest, TheSettingsPauseTheBattleAndShowAndStoreBothSwitches)
{
    // Music starts off while sound is on, so a popup that mixed up the two switches would be
    // caught.
    GameSettingsModel::Instance().IsMusicOn.SetValue(false);
    EnterFight();
    for (const char* wayBack : {"SettingPopup/Close", "Resume"}) {
        AwaitAndTap("Settings");
        EXPECT_EQ(Time::Scale(), 0);
        AwaitAndTap(wayBack);
        EXPECT_EQ(Time::Scale(), 1);
    }

    AwaitAndTap("Settings");
    const SettingPopup& popup = The<SettingPopup>();
    EXPECT_FALSE(popup.musicBtn->IsSelect());
    EXPECT_TRUE(popup.soundBtn->IsSelect());
    AwaitAndTap("Music");
    AwaitAndTap("Sound");
    EXPECT_TRUE(popup.musicBtn->IsSelect());
    EXPECT_FALSE(popup.soundBtn->IsSelect());

    // Starting the game again means the values below must come from storage and not from the
    // popup.
    StartGame();
    EXPECT_TRUE(GameSettingsModel::Instance().IsMusicOn.Value());
    EXPECT_FALSE(GameSettingsModel::Instance().IsSoundOn.Value());
}

TEST_F(PausePopupTest, LeavingTheBattleGoesHomeWithNothing)
{
    EnterFight();
    AwaitAndTap("Settings");
    AwaitAndTap("EndGame");
    Await("FightBtn");
    // Gives a late popup or reward time to turn up before its absence is checked.
    StepSeconds(4);

    EXPECT_FALSE(UI::UIPopup<>::IsPopupOn());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Stored(CurrencyType::Gold), 0);
}

TEST_F(PausePopupTest, ADoubleTapRevivesOnceAndTheSecondFallIsALoss)
{
    int revives = 0;
    const Tracked listener;
    GameSignal::Battle::OnRevive.AddListener(&listener, [&revives] { ++revives; });
    EnterFight();

    FellCastle();
    Await("Revive");
    EXPECT_EQ(Time::Scale(), 0);
    // No wait separates the taps, so the second arrives before a closing popup could be gone.
    Tap(*this, *The<RevivePopup>().RewardBtn);
    Tap(*this, *The<RevivePopup>().RewardBtn);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(Time::Scale(), 1);

    // The castle falls in the very frame in which the settings are asked for, before they have loaded.
    Await("Settings");
    SettingPopup::Request();
    FellCastle();
    Await("Continue");
    EXPECT_FALSE(The<SettingPopup>().IsOpen());
    EXPECT_FALSE(The<RevivePopup>().IsOpen());
}

TEST_F(PausePopupTest, EndGameTappedJustAfterTheLastFallLeavesTheLossItsResult)
{
    int homecomings = 0;
    const Tracked listener;
    EnterFight();
    // Added after the fight has begun, so the state change that starts the battle is not counted.
    GameSignal::OnChangeGameSate.AddListener(&listener, [&homecomings](GameState) { ++homecomings; });
    FellCastle();
    // Uses up the revive, which makes the next fall final.
    AwaitAndTap("Revive");
    AwaitAndTap("Settings");
    Await("EndGame");

    // Press and release are split so that the castle falls between them; the release would
    // otherwise complete a tap on EndGame and send the player home.
    Press(*this, ScreenPoint(The<SettingPopup>().btnEndGame->Object()));
    FellCastle();
    Release(*this);
    Await("Continue");
    EXPECT_EQ(homecomings, 0);
    EXPECT_FALSE(The<SettingPopup>().IsOpen());
}

TEST_F(PausePopupTest, EachGivingUpIsRewardedOnceForItsOwnLevel)
{
    for (const int level : {3, 10}) {
        PlayerModel::ProgressData().CurrentLevel = level;
        const int goldBefore = Stored(CurrencyType::Gold);
        EnterFight();
        FellCastle();
        AwaitAndTap("GiveUp");
        EXPECT_EQ(BattleController::StateBattle(), BattleState::EndBattle);
        AwaitAndTap("Continue");
        Await("FightBtn");
        // With no kills the reward equals the level, 3 and then 10, so a second grant would show
        // up as 6 or 20.
        EXPECT_EQ(Stored(CurrencyType::Gold), goldBefore + level);
    }
}

} // namespace
} // namespace Testing
