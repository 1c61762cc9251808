/*
 * Checks the battle HUD while battles are played: its labels, wave progress, castle health, hit
 * flash and settings button. Kills made through the fixture's helper feed both the wave progress
 * and the experience that leads to upgrade choices, so some tests block one to study the other.
 * Health and wave changes are also sent directly as signals, which allows exact values. Where a
 * popup or transition is involved, the tests step frames until the wanted state appears.
 */
#include "battle/characters/BaseCharacter.h"
#include "battle/experience/ExpController.h"
#include "battle/experience/ExpProgressUI.h"
#include "data/campaign/SOCampaign.h"
#include "data/signals/GameSignal.h"
#include "screens/BattleScreensTest.h"
#include "screens/hud/BattleScreen.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/hud/HealthCastleBattleView.h"

namespace Testing {
namespace {

using namespace UI;

class HudTest : public BattleScreensTest {
protected:
    static bool IsShown() { return The<GameplayScreen>().canvasGroup->Alpha() > 0; }
    static bool ShowsSettingsButton() { return The<GameplayScreen>().openSettingBtn->Object().IsActiveSelf(); }

    // Spawns and kills without stepping a frame in between, so callers can make several kills in a
    // row and count on the number.
    static void SlayOne()
    {
        BaseCharacter* enemy =
            BattleController::SpawnObjInBattle().SpawnEnemy(static_cast<int>(EnemyType::Normal), {0, 12, 0});
        enemy->TakenDamage(1e9F, {}, {}, {});
    }
};

TEST_F(HudTest, IsHiddenAtHomeAndRightFromTheFirstFrameOfEachBattle)
{
    for (const int level : {1, 9}) {
        PlayerModel::ProgressData().CurrentLevel = level;
        EXPECT_FALSE(IsShown());
        AwaitAndTap("FightBtn");
        // Stepping stops in the first frame that shows the HUD, so the checks below would catch
        // values left over from the previous battle.
        ASSERT_TRUE(StepUntil(IsShown));

        const BattleScreen& progress = The<BattleScreen>();
        EXPECT_EQ(progress.levelTxt->Text(), "Level " + std::to_string(level));
        EXPECT_EQ(progress.waveTxt->Text(), "Wave 1/" + std::to_string(SOCampaign::Instance()->GetTotalWave(level)));
        EXPECT_EQ(progress.waveProgressImage->FillAmount(), 0);
        EXPECT_EQ(The<HealthCastleBattleView>().fillRenderer->FillAmount(), 1);
        EXPECT_FALSE(The<HealthCastleBattleView>().hitEffect->Object().IsActiveSelf());
        EXPECT_EQ(The<ExpProgressUI>().expText->Text(),
                  "0 / " + std::to_string(FloorToInt(ExpController::Instance().ExpRequired())));
        EXPECT_FALSE(ShowsSettingsButton());

        // The battle opens with an upgrade choice, and the settings button comes only once it has
        // been made.
        AwaitAndTap("UpgradePopup/Face");
        Await("Settings");
        // Leaves a kill and a damaged castle behind, so that the level 9 pass proves the readings
        // start afresh.
        SlayOne();
        HitCastle(50);
        AwaitAndTap("Settings");
        AwaitAndTap("EndGame");
        FinishTransition();
    }
}

TEST_F(HudTest, CountsTheKillsOfEachWaveAnew)
{
    EnterFight();
    // With experience blocked, the kills cannot raise the level and bring up an upgrade choice in
    // the middle of the count.
    ExpController::Instance().SetExpReceiveBlocked(true);
    const BattleScreen& progress = The<BattleScreen>();

    SlayOne();
    SlayOne();
    const int waveSize = SOCampaign::Instance()->GetWaveData(1, 1)->TotalAmountEnemy();
    EXPECT_FLOAT_EQ(progress.waveProgressImage->FillAmount(), 2 / static_cast<float>(waveSize));

    GameSignal::Battle::OnEndWave.Dispatch();
    EXPECT_TRUE(progress.waveTxt->Text().starts_with("Wave 2/"));
    EXPECT_EQ(progress.waveProgressImage->FillAmount(), 0);
}

TEST_F(HudTest, ShowsCastleHealthInWholePointsAndNeverBelowZero)
{
    struct Case {
        float health;
        const char* text;
        float fill;
    };
    const auto& view = The<HealthCastleBattleView>();
    // 1250 of 2000 fills 0.625. A remainder of 0.2 fills only 0.0001 but reads as 1, so a standing
    // castle never reads 0, and -30 is held at 0 in both text and fill.
    for (const auto [health, text, fill] :
         {Case{1250, "HP 1.25K/2K", 0.625F}, Case{0.2F, "HP 1/2K", 0.0001F}, Case{-30, "HP 0/2K", 0}}) {
        GameSignal::Battle::OnUpdateHealthCastle.Dispatch({CharacterStatType::Hp, 2000, health});
        EXPECT_EQ(view.healthText->Text(), text);
        EXPECT_FLOAT_EQ(view.fillRenderer->FillAmount(), fill);
    }
}

TEST_F(HudTest, AHitFlashesAndTheFlashDiesDownUnderAPopup)
{
    EnterFight();
    const SceneObject& flash = The<HealthCastleBattleView>().hitEffect->Object();

    // The fall brings up the revive popup, which stops game time, so the flash must fade on time
    // that keeps running.
    FellCastle();
    EXPECT_TRUE(flash.IsActiveSelf());
    StepSeconds(0.5F);
    EXPECT_FALSE(flash.IsActiveSelf());
}

TEST_F(HudTest, TheSettingsButtonStaysAwayThroughChoicesThatFollowOneAnother)
{
    EnterFight();
    const ExpController& experience = ExpController::Instance();
    // No frame is stepped here, so enough experience for a further level has gathered before the
    // first choice is answered.
    while (experience.CurrentLevel() < 2 || experience.CurrentExp() < experience.ExpRequired()) {
        SlayOne();
    }

    AwaitAndTap("UpgradePopup/Face");
    // Ends at whichever comes first, the next level or the button, so a button that appears
    // briefly between the two choices is caught.
    ASSERT_TRUE(StepUntil([&] { return experience.CurrentLevel() == 3 || ShowsSettingsButton(); }));
    EXPECT_FALSE(ShowsSettingsButton());

    AwaitAndTap("UpgradePopup/Face");
    EXPECT_TRUE(StepUntil(ShowsSettingsButton));
}

} // namespace
} // namespace Testing
