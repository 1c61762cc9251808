/*
 * Flies single projectiles at motionless or slowly walking dummies and checks whom they hit, for
 * how much, and what is left of them afterwards. Most tests fire a freshly registered template for
 * 10 damage, step the fight and compare hit points. Several depend on the pool handing the same
 * object out again, and assert its address first, because only then does the rest show that
 * nothing of the former use survives.
 */
#include "battle/control/BattlePause.h"
#include "battle/projectiles/ArcherSpecial.h"
#include "battle/projectiles/BezierTrap.h"
#include "battle/projectiles/EnemyProjectile.h"
#include "battle/shots/ShotTest.h"
#include "engine/physics/Collider.h"
#include "foundation/pool/VelPool.h"

namespace Testing {
namespace {

using ProjectileTest = ShotTest;

// With the usual 10 damage this gives 10 to the target and 5 to others within 2 units.
void MakeArea(BaseProjectile& shot)
{
    shot.data.aoe = true;
    shot.data.radiusAoeLimit = 2;
    shot.data.percentAoeDame = 0.5F;
    shot.data.isFollowTarget = false;
}

// Swaps the launch for the flight that keeps following its target, so that this movement can be
// tested by itself.
class HomingProjectile final : public BaseProjectile {
public:
    void Launch() override { StartFlight(IEMoveFollowTarget()); }
};

TEST_F(ProjectileTest, AStraightShotHitsWhoeverStandsInItsWay)
{
    EnemyUnit& aimedAt = SpawnDummy({0, 8});
    const EnemyUnit& inTheWay = SpawnDummy({0, 5});
    Fire(Prefab(), {0, 0}, aimedAt);
    Settle();
    EXPECT_EQ(DamageTo(inTheWay), 10);
    EXPECT_EQ(DamageTo(aimedAt), 0);
}

TEST_F(ProjectileTest, AMissGivesTheReservedDamageBack)
{
    // With 5 hit points and 10 reserved the enemy counts as already dealt with, until the shot
    // expires on its way and the reservation is lifted.
    EnemyUnit& enemy = SpawnDummy({0, 8}, {.hp = 5});
    enemy.EstimateHp(10);
    Fire(Prefab<BaseProjectile>([](auto& shot) { shot.data.lifeTime = 0.3F; }), {0, 0}, enemy);
    ASSERT_TRUE(enemy.NotRequired());
    Settle();
    EXPECT_FALSE(enemy.NotRequired());
    EXPECT_EQ(HpOf(enemy), 5);
}

TEST_F(ProjectileTest, AnAreaShotSharesItsDamageWithinItsRadius)
{
    // The one at (1.5, 5.5) is about 1.58 away from the target and inside the radius of 2; the one
    // at (-2.5, 5.5) is about 2.55 away and outside.
    EnemyUnit& target = SpawnDummy({0, 6});
    const EnemyUnit& near = SpawnDummy({1.5F, 5.5F});
    const EnemyUnit& far = SpawnDummy({-2.5F, 5.5F});
    Fire(Prefab<BaseProjectile>(MakeArea), {0, 0}, target);
    Settle();
    EXPECT_EQ(DamageTo(target), 10);
    EXPECT_EQ(DamageTo(near), 5);
    EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(ProjectileTest, ATriggerShotHitsOnceHoweverManyItTouches)
{
    EnemyUnit& left = SpawnDummy({-0.6F, 6});
    const EnemyUnit& right = SpawnDummy({0.6F, 6});
    const auto prefab = Prefab<BaseProjectile>([](auto& shot) {
        shot.useCollider = true;
        // The word template is required, since the type of shot is a parameter of the generic
        // lambda.
        shot.Object().template Add<Collider>(Sphere{0.6F}).isTrigger = true;
    });
    // Fire has already launched it at the left enemy; this sends it straight up between the two
    // instead, where its sphere touches both.
    Fire(prefab, {0, 0}, left).LaunchAtDirection({0, 1, 0}, nullptr);
    Settle();
    // The sum is checked because either of the two may be the one that is hit.
    EXPECT_EQ(DamageTo(left) + DamageTo(right), 10);
}

TEST_F(ProjectileTest, AHomingShotTurnsToAnotherEnemyWhenItsOwnDies)
{
    EnemyUnit& first = SpawnDummy({0, 8});
    const EnemyUnit& second = SpawnDummy({3, 4});
    Fire(Prefab<HomingProjectile>(), {0, 0}, first);
    // Far enough to be under way, but not to arrive, so the target dies in mid-flight.
    Step(5);
    Slay(first);
    Settle();
    EXPECT_EQ(DamageTo(second), 10);
}

// Both shots start on top of the enemy, so the first running frame would make them hit. Ten paused
// frames must bring nothing, and a single frame after the release brings 10 from each.
TEST_F(ProjectileTest, NothingIsHitDuringAPause)
{
    EnemyUnit& enemy = SpawnDummy({0, 5});
    Fire(Prefab(), {0, 5}, enemy);
    Fire(Prefab<BezierProjectile>(), {0, 5}, enemy);
    BattlePause::Hold(PauseReason::Settings);
    Step(10);
    EXPECT_EQ(DamageTo(enemy), 0);

    // The arc has no length, and so arrives at once too.
    BattlePause::Release(PauseReason::Settings);
    Step();
    EXPECT_EQ(DamageTo(enemy), 20);
}

TEST_F(ProjectileTest, AShotCutOffByTheEndOfABattleIsWholeInTheNext)
{
    RecordScreens();
    const auto prefab = Prefab<BaseProjectile>(MakeArea);
    BaseProjectile& shot = Fire(prefab, {0, 0}, SpawnDummy({0, 8}));
    shot.ScaleAoeRadius(1.5F);
    shot.ScaleAoeRadius(2);
    shot.ScaleTransform(3, 1);
    // The factors multiply up: 2 times 1.5 times 2 is 6.
    EXPECT_EQ(shot.data.radiusAoeLimit, 6);
    Step(5);
    BattleController::SetStateBattle(BattleState::EndBattle);
    EXPECT_TRUE(Shots().empty());

    StartEmptyFight();
    // The pool must return the very same shot, or the checks below would look at one that was
    // never scaled.
    ASSERT_EQ(&Fire(prefab, {0, 0}, SpawnDummy({0, 8})), &shot);
    Step(5);
    // Radius, collision radius and scale are all back at the template's values, though the first
    // flight was cut off before it could hit.
    EXPECT_EQ(shot.data.radiusAoeLimit, 2);
    EXPECT_EQ(shot.data.radiusCollided, 0.1F);
    EXPECT_EQ(shot.Object().LocalScale(), Vector3(1));
}

// A shot that has hit still has its return to the pool ahead of it. Here it is returned by hand
// and fired again at once; if the old return were still pending, it would end the second flight
// and the damage would stay at 10 instead of 20.
TEST_F(ProjectileTest, AReturnThatWasDueDoesNotEndTheNextUse)
{
    EnemyUnit& enemy = SpawnDummy({0, 5});
    const auto prefab = Prefab();
    BaseProjectile& shot = Fire(prefab, {0, 5}, enemy);
    ASSERT_TRUE(StepUntil([&] { return DamageTo(enemy) > 0; }));
    VelPool::DeSpawn(shot);
    ASSERT_EQ(&Fire(prefab, {0, 0}, enemy), &shot);
    Settle();
    EXPECT_EQ(DamageTo(enemy), 20);
}

// The shot comes straight down from (1, 5.5) and must come to rest on the wall at y = 2, although
// a step of a tenth of a second could carry it past.
TEST_F(ProjectileTest, AnEnemyShotStopsAtTheWallEvenInLongFrames)
{
    frameTime = 0.1;
    const float before = CastleHp();
    const BaseProjectile& shot = Fire(Prefab<EnemyProjectile>(), {1, 5.5F}, Castle());
    ASSERT_TRUE(StepUntil([&] { return CastleHp() < before; }, 1));
    EXPECT_EQ(CastleHp(), before - 10);
    EXPECT_TRUE(IsNear(PositionOf(shot), {1, 2, 0}));
}

TEST_F(ProjectileTest, ArcsFollowTheirCurves)
{
    frameTime = 0.05;
    EnemyUnit& enemy = SpawnDummy({-2, 6});
    const BaseProjectile& lob = Fire(Prefab<BezierProjectile>(), {2, 6}, enemy);
    const BaseProjectile& swerve = Fire(Prefab<ArcBezierProjectile>(), {2, 6}, enemy);
    const BaseProjectile& sunken = Fire(Prefab<ArcBezierProjectile>([](auto& shot) {
                                            shot.arcHeight = 0;
                                            shot.SetSpreadAngle(90);
                                        }),
                                        {2, 6}, enemy);
    // Four steps of 0.05 seconds bring the lob halfway from x = 2 to x = -2, where it is 1.5 off
    // the plane along negative z. The swerving arc has covered more of x by then.
    Step(4);
    EXPECT_TRUE(IsNear(PositionOf(lob), {0, 6, -1.5F}));
    EXPECT_TRUE(IsNear(PositionOf(swerve), {-0.885F, 6, -2.25F}));
    EXPECT_FLOAT_EQ(PositionOf(sunken).z, -0.05F);
    Step(5);
    // All three have landed by now, with 10 each.
    EXPECT_EQ(DamageTo(enemy), 30);
}

TEST_F(ProjectileTest, AnArcWhoseTargetDiesTurnsToTheNearestEnemy)
{
    EnemyUnit& first = SpawnDummy({0, 8});
    const EnemyUnit& nearest = SpawnDummy({2, 4});
    // A decoy that is farther from both shots than the enemy at (2, 4), so that turning to just
    // anyone would be noticed.
    SpawnDummy({0, -8});
    Fire(Prefab<BezierProjectile>(), {0, 0}, first);
    Fire(Prefab<ArcBezierProjectile>(), {0, 0}, first);
    Step(20);
    Slay(first);
    Settle();
    EXPECT_EQ(DamageTo(nearest), 20);
}

TEST_F(ProjectileTest, AnAreaArcStillBurstsWhereItsTargetDied)
{
    const EnemyUnit& bystander = SpawnDummy({1.5F, 6});
    // Returns only what this one burst added, as the bystander lives through both runs: it goes
    // from 0 to 2.5 and then to 7.5.
    const auto damageOf = [&](ObjectTemplate prefab) {
        const float before = DamageTo(bystander);
        EnemyUnit& target = SpawnDummy({0, 6});
        Fire(prefab, {0, 0}, target);
        Step(20);
        Slay(target);
        Settle();
        return DamageTo(bystander) - before;
    };
    // The bystander is 1.5 from the place of death and so within the radius. The plain arc leaves
    // it a quarter of the 10 damage, the other kind the usual half.
    EXPECT_EQ(damageOf(Prefab<BezierProjectile>(MakeArea)), 2.5F);
    EXPECT_EQ(damageOf(Prefab<ArcBezierProjectile>(MakeArea)), 5);
}

TEST_F(ProjectileTest, ATargetThatWasSpawnedAgainIsNotTheSameTarget)
{
    EnemyUnit& enemy = SpawnDummy({0, 8});
    const auto prefab = Prefab<BezierProjectile>([](auto& shot) {
        // At 4 units a second the 8 units take about two seconds, long enough for the target to
        // die, be pooled and come back during the flight.
        shot.data.moveSpeed = 4;
        shot.data.isFollowTarget = false;
    });
    Fire(prefab, {0, 0}, enemy);
    Step(2);
    Slay(enemy);
    StepSeconds(1);
    // The same object now stands elsewhere as a new enemy. The arc still holds its address, which
    // must not be enough to hit it.
    ASSERT_EQ(&SpawnDummy({0, -8}), &enemy);
    Settle();
    EXPECT_EQ(DamageTo(enemy), 0);
}

TEST_F(ProjectileTest, AVolleySplitsIntoPiecesOfFullDamageForTheEnemiesBelow)
{
    EnemyUnit& first = SpawnDummy({0, 8});
    const EnemyUnit& second = SpawnDummy({2, 6});
    const EnemyUnit& outOfReach = SpawnDummy({0, -5});
    const auto piece = Prefab<ArcBezierProjectile>();
    Fire(Prefab<ArcherSpecial>([piece](auto& volley) { volley.arcBezierProjectilePrefab = piece; }), {0, 0}, first);
    Settle();
    // Together the two lines mean three pieces of 10, shared as 20 and 10 in either order, so
    // neither enemy is left out.
    EXPECT_GE(std::min(DamageTo(first), DamageTo(second)), 10);
    EXPECT_EQ(DamageTo(first) + DamageTo(second), 30);
    EXPECT_EQ(DamageTo(outOfReach), 0);
}

TEST_F(ProjectileTest, ATrapsLifetimeCoversItsFlightAndItsWait)
{
    EnemyUnit& enemy = SpawnDummy({0, 8}, {.hp = 5});
    Step(3);
    enemy.EstimateHp(10);
    Fire(Prefab<BezierTrap>([](auto& trap) { trap.data.lifeTime = 2; }), {0, 0}, enemy);
    // At 1.9 seconds the trap is still there and at 2.1 it is gone. If its wait were timed from
    // the landing, the flight would come on top and the trap would outlast the second check.
    StepSeconds(1.9F);
    EXPECT_EQ(Shots().size(), 1U);
    StepSeconds(0.2F);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(HpOf(enemy), 5);
    // Expiring without a victim also frees the damage that was reserved.
    EXPECT_FALSE(enemy.NotRequired());
}

TEST_F(ProjectileTest, ATrapLiesAheadOfItsTargetAndGoesOffHalfASecondAfterTheTouch)
{
    EnemyUnit& walker = SpawnDummy({0, 8}, {.moveSpeed = 1});
    StepSeconds(0.5F);
    const Vector3 seenAt = PositionOf(walker);
    const BaseProjectile& trap = Fire(Prefab<BezierTrap>(), {0, 0}, walker);
    StepSeconds(1);
    // The trap lies 3 units from where the walker was at the moment of firing, not from where it
    // has got to since.
    EXPECT_NEAR(Distance(PositionOf(trap), seenAt), 3, 0.01F);

    ASSERT_TRUE(StepUntil([&] { return Distance(PositionOf(trap), PositionOf(walker)) < 0.58F; }));
    // Measured from the touch, nothing has happened after 0.4 seconds and the damage is done after
    // 0.6, which puts the half second in between.
    StepSeconds(0.4F);
    EXPECT_EQ(DamageTo(walker), 0);
    StepSeconds(0.2F);
    EXPECT_EQ(DamageTo(walker), 10);
}

} // namespace
} // namespace Testing
