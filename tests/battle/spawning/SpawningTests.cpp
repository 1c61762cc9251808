/*
 * Drives the spawner through scripted waves and checks when, where and with what strength enemies
 * appear. SetWaves must come before StartFight, and time then moves on by steps only, with the
 * count of enemies as the main witness. The last test steers the same spawner and the choice of
 * enemy from the capture tool.
 */
#include "battle/BattleTest.h"
#include "battle/capture/EditCreatives.h"
#include "battle/control/BattlePause.h"
#include "battle/spawning/SpawnCharacterInBattle.h"

namespace Testing {
namespace {

using Spawning = BattleTest;
constexpr EnemyType NORMAL = EnemyType::Normal;

TEST_F(Spawning, EntriesKeepToTheWaveClockAndWavesFollowWithoutAPause)
{
    // Each entry gives a type, a second on the wave's clock and a number. Two enemies come at
    // once, none from the empty entry and one at 2 seconds; the empty second wave is then passed
    // straight through to the third.
    SetWaves({{{NORMAL, 0, 2}, {NORMAL, 0, 0}, {NORMAL, 2, 1}}, {}, {{EnemyType::Elite, 0, 1}}});
    StartFight();
    StepSeconds(1.9F);
    EXPECT_EQ(EnemyCount(), 2);
    EXPECT_EQ(BattleController::Instance().CurrentWave(), 1);

    StepSeconds(0.5F);
    EXPECT_EQ(EnemyCount(), 4);
    EXPECT_EQ(BattleController::Instance().CurrentWave(), 3);
    EXPECT_TRUE(BattleController::SpawnObjInBattle().IsSpawnEnemyAll());
}

TEST_F(Spawning, HoldsWhilePausedAndWhileTheFieldIsFull)
{
    SetWaves({{{NORMAL, 0, 60}}});
    StartFight();
    BattlePause::Hold(PauseReason::Settings);
    Step(20);
    EXPECT_EQ(EnemyCount(), 0);

    BattlePause::Release(PauseReason::Settings);
    Step(80);
    // Of the 60 wanted, 51 fill the field and the rest wait. A kill makes room for exactly one
    // more.
    EXPECT_EQ(EnemyCount(), 51);
    Slay(*BattleController::CharacterEnemys().at(0));
    Step(10);
    EXPECT_EQ(EnemyCount(), 51);
}

TEST_F(Spawning, EnemiesAppearOutOfSightOnTheTwoArcs)
{
    SetWaves({{{NORMAL, 0, 40}}});
    StartFight();
    int above = 0;
    for (int count = 1; count <= 40; ++count) {
        // Waiting for each count in turn also shows that no single frame spawns two, as a number
        // that was skipped would never be met.
        ASSERT_TRUE(StepUntil([count] { return EnemyCount() == count; }));
        const Vector3 place = BattleController::CharacterEnemys().back()->Object().Position();
        EXPECT_NEAR(Length(place), BattleController::SpawnObjInBattle().radiusSpawnEnemy, 0.1F);
        EXPECT_GT(std::abs(place.y), 12.5F);
        above += place.y > 0 ? 1 : 0;
    }
    // Sides are drawn at random, so anything from 8 to 32 of the 40 will do.
    EXPECT_NEAR(above, 20, 12);
}

TEST_F(Spawning, TheLevelScalesHitPointsAndAttackOnly)
{
    StartEmptyFight(1);
    const BaseCharacterStats first = SpawnEnemy({0, 9}).CharacterStats();
    StartEmptyFight(5);
    const BaseCharacterStats fifth = SpawnEnemy({0, 9}).CharacterStats();

    using enum CharacterStatType;
    // The first entry spells out the pair type, which the bare braces after it take over.
    for (const auto& [stat, factor] : {std::pair{Hp, 1.4F}, {Atk, 1.4F}, {MoveSpeed, 1}, {Exp, 1}}) {
        EXPECT_FLOAT_EQ(fifth.ValueOf(stat), first.ValueOf(stat) * factor);
    }
}

TEST_F(Spawning, TheCaptureToolSetsTheArcAndForcesTheEnemy)
{
    auto& tool = SceneObject::Create("Tool").Add<EditCreatives>();
    EXPECT_EQ(BattleController::SpawnObjInBattle().endAngle, 360);
    tool.startAngle = -1;
    tool.endAngle = 400;
    tool.OnChangedAngle();
    // Angles wrap over the 361 whole values from 0 to 360: -1 becomes 360, and 400 becomes 400 -
    // 361 = 39.
    EXPECT_EQ(BattleController::SpawnObjInBattle().startAngle, 360);
    EXPECT_EQ(BattleController::SpawnObjInBattle().endAngle, 39);

    tool.OnceId = true;
    tool.idEnemy = 77;
    EXPECT_EQ(SOCampaign::GetRandomIdEnemyByWave(), 77);
}

} // namespace

} // namespace Testing
