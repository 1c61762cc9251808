/*
 * Plays whole battles from start to outcome and checks which screens open, in what order, and
 * whether game time runs meanwhile. RecordScreens makes the opened screens show up as names in a
 * list, so a test acts for the player: it slays, quits, or answers the revive screen itself.
 * Pauses are held and released by reason, and a screen that asks for a pause while another is held
 * has to wait its turn. Several tests run two battles in a row to show that nothing carries over.
 */
#include "battle/BattleTest.h"
#include "battle/camera/CameraController.h"
#include "battle/control/BattlePause.h"
#include "battle/control/BattleSetup.h"
#include "battle/control/GameController.h"
#include "battle/control/ShopGear.h"
#include "data/signals/GameSignal.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/canvas/Button.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Names = std::vector<std::string>;
constexpr EnemyType NORMAL = EnemyType::Normal;

class BattleControl : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        RecordScreens();
    }

    void StartAndSlayTheOnlyEnemy()
    {
        SetWaves({{{NORMAL, 0, 1}}});
        StartFight();
        // Ten frames let the wave place its enemy and go on past the spawn; the test after the
        // next one covers a kill right at the spawn. If nothing spawned, at(0) throws.
        Step(10);
        Slay(*BattleController::CharacterEnemys().at(0));
    }

    static void Revive()
    {
        // Stands in for the revive screen's button: the signal restores the castle, and time stays
        // stopped until the release of the pause that the screen holds.
        GameSignal::Battle::OnRevive.Dispatch();
        BattlePause::Release(PauseReason::Revive);
    }

    static void Quit() { BattleController::SetStateBattle(BattleState::EndBattle); }
};

TEST_F(BattleControl, WinsHalfASecondOfGameTimeAfterTheLastKill)
{
    StartAndSlayTheOnlyEnemy();
    StepSeconds(0.3F);
    BattlePause::Hold(PauseReason::Settings);
    StepSeconds(2);
    BattlePause::Release(PauseReason::Settings);
    // Game time since the kill is now 0.3 + 0.1 = 0.4 seconds, as the two paused seconds do not
    // count. The next 0.15 carries it past the half second.
    StepSeconds(0.1F);
    EXPECT_EQ(opened, Names{});

    StepSeconds(0.15F);
    EXPECT_EQ(opened, Names{"win"});
    EXPECT_EQ(BattleController::StateBattle(), BattleState::EndBattle);
    EXPECT_EQ(BattleController::PlayerCastle(), nullptr);
}

TEST_F(BattleControl, WinsWhenTheLastEnemyFallsBeforeItsWaveHasReported)
{
    SetWaves({{{NORMAL, 0, 1}}});
    StartFight();
    ASSERT_TRUE(StepUntil([] { return EnemyCount() == 1; }));
    // The kill comes in the very step in which the enemy appears, so the win must not depend on
    // the wave having finished first.
    Slay(*BattleController::CharacterEnemys().at(0));
    StepSeconds(1);
    EXPECT_EQ(opened, Names{"win"});
}

TEST_F(BattleControl, LevelsWithoutEnemiesAreWonAndScoreNothing)
{
    for (const std::size_t waveCount : {0U, 3U}) {
        opened.clear();
        SetWaves(std::vector<std::vector<EnemySpawnInfo>>(waveCount));
        StartFight();
        // With no enemies at all the fraction has to be a plain 0; a division of 0 by 0 would give
        // NaN, which equals nothing and would fail here.
        EXPECT_EQ(BattleController::Instance().Score().killFraction, 0);
        StepSeconds(1);
        EXPECT_EQ(opened, Names{"win"}) << waveCount;
    }
}

TEST_F(BattleControl, AQuitOrALossDuringTheWinDelayIsTheOnlyOutcome)
{
    StartAndSlayTheOnlyEnemy();
    Quit();
    StepSeconds(1);
    EXPECT_EQ(opened, Names{});

    StartAndSlayTheOnlyEnemy();
    // The win is already pending when the castle falls. The first fall spends the revive and the
    // second is a loss, after which the pending win must stay silent.
    Slay(Castle());
    Revive();
    Slay(Castle());
    StepSeconds(1);
    EXPECT_EQ(opened, (Names{"revive", "lose"}));
}

TEST_F(BattleControl, AFirstFallDuringTheWinDelayHoldsTheWinUntilTheRevive)
{
    StartAndSlayTheOnlyEnemy();
    Slay(Castle());
    // The revive screen stops game time, so the win delay does not run out during this second.
    StepSeconds(1);
    EXPECT_EQ(opened, Names{"revive"});

    Revive();
    StepSeconds(2);
    EXPECT_EQ(opened, (Names{"revive", "win"}));
    EXPECT_FALSE(BattleController::Instance().reviveEffect->Object().IsActiveSelf());
}

TEST_F(BattleControl, EachBattleOffersOneReviveAndTheLossShowsTheKillFraction)
{
    SetWaves({{{NORMAL, 0, 4}}});
    for (int battle = 0; battle < 2; ++battle) {
        opened.clear();
        StartFight(3);
        Step(10);
        const float fullHealth = CastleHp();
        Slay(*BattleController::CharacterEnemys().at(0));
        Slay(Castle());
        // A second blow to a fallen castle must not count as another fall, or the loss would open
        // behind the revive screen.
        Slay(Castle());
        EXPECT_EQ(opened, Names{"revive"});
        EXPECT_EQ(Time::Scale(), 0);

        Revive();
        EXPECT_EQ(CastleHp(), fullHealth);
        EXPECT_EQ(Time::Scale(), 1);

        // The revive of this battle is spent, so this fall ends it. The second round of the loop
        // shows that a new battle offers one again.
        Slay(Castle());
        EXPECT_EQ(opened, (Names{"revive", "lose"}));
        EXPECT_EQ(shownScore.level, 3);
        EXPECT_EQ(shownScore.killFraction, 0.25F);
    }
}

TEST_F(BattleControl, NothingSpawnsDuringTheReviveEffect)
{
    SetWaves({{{NORMAL, 0, 30}}});
    StartFight();
    Step(5);
    Slay(Castle());
    const int before = EnemyCount();
    Step(10);
    Revive();
    // Spawning stays held for the first 0.9 seconds after the revive, and within the next second
    // the wave still has to reach its full 30.
    StepSeconds(0.9F);
    EXPECT_EQ(EnemyCount(), before);
    StepSeconds(1);
    EXPECT_EQ(EnemyCount(), 30);
}

TEST_F(BattleControl, InterruptionsOfOneFrameTakeTurnsAndTimeNeverRunsBetweenThem)
{
    StartEmptyFight();
    const auto requestChoice = [this] {
        BattlePause::Request(PauseReason::Upgrade, [this] { opened.emplace_back("choice"); });
    };
    requestChoice();
    Slay(Castle());
    EXPECT_EQ(opened, Names{"choice"});

    // The choice is done, and a further level-up was pending.
    BattlePause::Release(PauseReason::Upgrade);
    EXPECT_EQ(Time::Scale(), 0);
    // The revive was waiting before this request came in, so it goes first and the new choice
    // queues up behind it.
    requestChoice();
    EXPECT_EQ(opened, (Names{"choice", "revive"}));

    Revive();
    EXPECT_EQ(opened, (Names{"choice", "revive", "choice"}));
    EXPECT_EQ(Time::Scale(), 0);
    BattlePause::Release(PauseReason::Upgrade);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleControl, TheEndLiftsEveryPauseAndDropsWhatWasWaiting)
{
    StartEmptyFight();
    BattlePause::Hold(PauseReason::Settings);
    Slay(Castle());
    Quit();
    // A hold after the end of the battle must not stop time, and the release below must not bring
    // up the revive screen that was waiting behind the settings.
    BattlePause::Hold(PauseReason::Upgrade);
    EXPECT_EQ(Time::Scale(), 1);
    BattlePause::Release(PauseReason::Settings);
    EXPECT_EQ(opened, Names{});
}

TEST_F(BattleControl, NothingOfOneBattleReachesTheNext)
{
    SetWaves({{{NORMAL, 0, 2}}});
    StartEmptyFight();
    SpawnDummy({0, 2.3F});
    Slay(SpawnDummy({0, 6}));
    Slay(Castle());
    Revive();
    Step(6);
    Quit();
    for (SceneObject* holder : {BattleSetup::HolderEnemy(), BattleSetup::HolderVfx(), BattleSetup::HolderPlayer()}) {
        EXPECT_EQ(holder->ChildCount(), 0) << holder->Name();
    }

    // The one was winding up and the other dying; the pool now hands both out again.
    StartFight();
    const float fullHealth = CastleHp();
    Step(10);
    ASSERT_EQ(EnemyCount(), 2);
    // A blow left over from the first battle's wind-up would cost the castle health within this
    // second.
    StepSeconds(1);
    EXPECT_EQ(CastleHp(), fullHealth);
    for (const Handle<BaseCharacter>& enemy : BattleController::CharacterEnemys()) {
        EXPECT_TRUE(enemy->IsActiveAndEnabled() && !enemy->IsDie());
    }
}

TEST_F(BattleControl, TheGroundFollowsTheThemeAndCoversTheViewAtBothZooms)
{
    const Camera& camera = CameraController::CameraGame();
    StartEmptyFight(8);
    const MeshRenderer& ground = *GameController::Instance().themeBG;
    EXPECT_EQ(ground.SharedMaterial()->sprite.Key(), "backdrop/ground-dunes");

    StepSeconds(0.5F);
    EXPECT_EQ(camera.OrthographicSize(), 12);
    EXPECT_EQ(CameraController::Instance()._cameraOverlay3D->OrthographicSize(), 12);
    EXPECT_LE(camera.WorldView().Height(), ground.Object().WorldScale().y);
    // The fight's view of 12 maps onto interface units of 9.6, so a point at y 12 comes out at 12
    // * 9.6 / 12 = 9.6.
    EXPECT_TRUE(IsNear({XY(CameraController::WorldToUILocalPosition({0, 12, 0})), 0}, {0, 9.6F, 0}));

    Quit();
    StepSeconds(0.5F);
    EXPECT_EQ(camera.OrthographicSize(), 9.6F);
}

TEST_F(BattleControl, TheGearShopsButtonStartsTheFightAndHidesForIt)
{
    SceneObject& shop = SceneObject::Create("Shop");
    shop.SetActive(false);
    auto& button = shop.AddChild("Fight").Add<Button>();
    // The button is assigned while the shop is inactive, so the component already has it when the
    // shop is switched on.
    shop.Add<ShopGear>().FightBtn = button;
    shop.SetActive(true);

    BeginBattle();
    button.onClick.Dispatch();
    EXPECT_EQ(BattleController::StateBattle(), BattleState::Fighting);
    EXPECT_FALSE(button.Object().IsActiveSelf());
    BeginBattle();
    EXPECT_TRUE(button.Object().IsActiveSelf());
}

} // namespace

} // namespace Testing
