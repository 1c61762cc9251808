/*
 * Spawns enemies into a running fight, steps the game clock by frames or seconds, and reads back
 * castle health, state ids, positions and the score. Each test begins in the empty fight that
 * SetUp starts, and some then start further fights at other levels. Many checks work as windows in
 * time: one just before an effect is due and one just after it, so a change of step lengths or of
 * frame time shifts what they prove.
 */
#include "battle/BattleTest.h"
#include "battle/characters/HealthBar.h"
#include "battle/characters/KillEnemyOnContact.h"
#include "battle/control/BattleSetup.h"
#include "battle/states/BaseCharacterStateMachine.h"
#include "data/castle/SOCastleData.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

constexpr Vector2 AT_THE_WALL{0, 2.3F};

class Enemies : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        StartEmptyFight();
    }

    static IState::StateID StateOf(const BaseCharacter& enemy) { return enemy.Fsm().CurrentState()->stateId; }
};

TEST_F(Enemies, HitAfterTheWindUpAndAgainAfterTheCooldown)
{
    const float full = CastleHp();
    // The checks fall at 0.18, 0.28, 2.33 and 2.53 seconds. The first blow must land between the
    // first two and the second between the last two, in line with the 1 / 0.5 = 2 seconds that the
    // attack speed gives.
    SpawnDummy(AT_THE_WALL, {.atk = 10, .attackSpeed = 0.5F});
    StepSeconds(0.18F);
    EXPECT_EQ(CastleHp(), full);
    StepSeconds(0.1F);
    EXPECT_EQ(CastleHp(), full - 10);
    StepSeconds(2.05F);
    EXPECT_EQ(CastleHp(), full - 10);
    StepSeconds(0.2F);
    EXPECT_EQ(CastleHp(), full - 20);
}

TEST_F(Enemies, ABlowMissesWhenTheAttackerIsKilledOrThrownBackInItsWindUp)
{
    const float full = CastleHp();
    EnemyUnit& killed = SpawnDummy(AT_THE_WALL);
    EnemyUnit& thrown = SpawnDummy(-AT_THE_WALL);
    // Four frames are enough to enter Attack but too few for a blow to land.
    Step(4);
    ASSERT_EQ(StateOf(killed), IState::StateID::Attack);
    Slay(killed);
    Hit(thrown, 1, {0, -3, 0});
    StepSeconds(1);
    EXPECT_EQ(CastleHp(), full);
    EXPECT_EQ(StateOf(thrown), IState::StateID::Move);
}

TEST_F(Enemies, TheRangedOnesHurtTheCastleOnlyWhenTheirShotArrives)
{
    for (const auto& [level, type] : {std::pair{8, EnemyType::Elite}, {15, EnemyType::Boss}}) {
        StartEmptyFight(level);
        const float full = CastleHp();
        SpawnDummy({0, 3.7F}, {.atk = 10}, type);
        // One child under the projectile holder means a shot is in flight. The castle must still
        // be whole then, and pay the 10 once the holder is empty again.
        ASSERT_TRUE(StepUntil([] { return BattleSetup::HolderProjectile()->ChildCount() == 1; }));
        EXPECT_EQ(CastleHp(), full);
        ASSERT_TRUE(StepUntil([] { return BattleSetup::HolderProjectile()->ChildCount() == 0; }));
        EXPECT_EQ(CastleHp(), full - 10);
    }
}

TEST_F(Enemies, TheFrameDriverTicksTenAFrameWithoutWrapping)
{
    for (int i = 0; i < 25; ++i) {
        SpawnDummy({0, 8});
    }
    // Ten more enemies enter Move with each frame, so the third frame has only the last five left:
    // 25, not 30.
    for (const int expected : {10, 20, 25}) {
        Step();
        EXPECT_EQ(std::ranges::count(BattleController::CharacterEnemys(), IState::StateID::Move,
                                     [](const Handle<BaseCharacter>& enemy) { return StateOf(*enemy); }),
                  expected);
    }
}

TEST_F(Enemies, KnockBackSlidesAndDazesUnlessItIsResisted)
{
    EnemyUnit& enemy = SpawnDummy({0, 8}, {.moveSpeed = 1});
    enemy.knockBackResistance = 1;
    Hit(enemy, 1, {0, 1, 0});
    StepSeconds(0.2F);
    EXPECT_LT(enemy.Object().Position().y, 8);

    const Vector3 start = enemy.Object().Position();
    // Resistance works as a threshold, not as a discount: the push of 1 did not hold the enemy
    // back, while this one carries it the full 2 units. The z part of 5 must not move it.
    Hit(enemy, 1, {0, 2, 5});
    StepSeconds(0.4F);
    EXPECT_TRUE(IsNear(enemy.Object().Position(), start + Vector3(0, 2, 0)));
    StepSeconds(0.5F);
    EXPECT_LT(enemy.Object().Position().y, start.y + 1.8F);
}

TEST_F(Enemies, DieOnceAlsoByContactAndReturnToThePool)
{
    // One kill out of four announced enemies scores 0.25. If Die or Slay counted the same enemy
    // again below, the score would be higher.
    SetWaves({{{EnemyType::Normal, 0, 4}}});
    EnemyUnit& enemy = SpawnDummy({0, 8});
    SceneObject& spikes = SceneObject::Create("Spikes");
    spikes.SetPosition({0, 8, 0});
    spikes.Add<Collider>(Sphere{1}).isTrigger = true;
    spikes.Add<KillEnemyOnContact>();
    Step(2);
    EXPECT_TRUE(enemy.IsDie());

    enemy.Die();
    Slay(enemy);
    EXPECT_EQ(BattleController::Instance().Score().killFraction, 0.25F);
    EXPECT_TRUE(enemy.Object().IsActiveSelf());
    StepSeconds(0.55F);
    EXPECT_FALSE(enemy.Object().IsActiveSelf());
}

TEST_F(Enemies, AReusedEnemyStartsAfreshAndIsNotTheOldTarget)
{
    EnemyUnit& enemy = SpawnDummy({0, 8}, {.hp = 30});
    const TargetRef target = enemy;
    enemy.EstimateHp(40);
    EXPECT_TRUE(enemy.NotRequired());
    Hit(enemy, 30);
    EXPECT_TRUE(target && !target.IsAlive());
    StepSeconds(0.6F);

    ASSERT_EQ(&SpawnEnemy({0, 8}), &enemy);
    // The address is the same but the life is new, so a reference taken before the death must not
    // point at the reused enemy.
    EXPECT_FALSE(target);
    EXPECT_FALSE(target.IsAlive());
    EXPECT_FALSE(enemy.IsDie() || enemy.NotRequired() || enemy.healthBar->Object().IsActiveSelf());
    EXPECT_EQ(enemy.spriteRenderer->color.a, 1);
}

TEST_F(Enemies, TheHealthBarTrailsAndStaysTheRightWayRound)
{
    EnemyUnit& enemy = SpawnDummy({-2, 8}, {.hp = 100});
    const HealthBar& bar = *enemy.healthBar;
    const auto clipOf = [](SpriteRenderer& fill) { return fill.OwnMaterial()->GetFloat(PropertyId::ClipUvRight); };
    Hit(enemy, 25);
    EXPECT_TRUE(bar.Object().IsActiveSelf());
    // The clip is the share cut off at the right: 25 lost of 100 gives 0.25. The front fill jumps
    // there at once, the transition fill catches up within a quarter of a second.
    EXPECT_EQ(clipOf(*bar.fillRenderer), 0.25F);
    EXPECT_EQ(clipOf(*bar.fillTransitionRenderer), 0);

    StepSeconds(0.25F);
    EXPECT_EQ(clipOf(*bar.fillTransitionRenderer), 0.25F);
    EXPECT_EQ(enemy.Object().WorldScale().x, -1);
    EXPECT_EQ(bar.Object().WorldScale().x, 1);
}

TEST_F(Enemies, EveryCrowdReachesTheWallAndStopsWithinEveryHerosRange)
{
    constexpr float HERO_RANGE = 8;
    constexpr float OUTER_SLOT_X = 2.4F;
    frameTime = 1.0 / 30;
    SOCastleData::Instance()->stats.front().stats = {{CharacterStatType::Hp, 1e6F}};
    SetWaves({{{EnemyType::Boss, 0, 4}, {EnemyType::Elite, 0, 17}, {EnemyType::Normal, 0, 30}}});
    for (const int level : {1, 8, 15}) {
        StartFight(level);
        StepSeconds(25);
        ASSERT_EQ(EnemyCount(), 51);
        for (const Handle<BaseCharacter>& enemy : BattleController::CharacterEnemys()) {
            const Vector3 place = enemy->Object().Position();
            EXPECT_TRUE(enemy->IsEnoughRangeToAttack()) << enemy->Object().Name();
            // Adding the slot's offset to the absolute x measures from the slot on the far side,
            // the longest shot. An enemy at (3, 6) would be about 8.07 away and fail.
            EXPECT_LE(Length(Vector2(std::abs(place.x) + OUTER_SLOT_X, place.y)), HERO_RANGE) << enemy->Object().Name();
        }
    }
}

} // namespace

} // namespace Testing
