/*
 * Attaches skills to shots and checks what they add on a hit: further shots, lightning, a lasting
 * zone, or a change to the shot itself. A skill is built in code, given a single level row by Won
 * and handed to Fire, after which the tests read damage, the shots in flight and the effects on
 * the field. Positions are chosen so that each enemy's damage tells which path the skill took.
 */
#include "battle/projectiles/BezierTrap.h"
#include "battle/shots/ShotTest.h"
#include "battle/skills/AreaDamageZone.h"
#include "battle/skills/SOBounceSkill.h"
#include "battle/skills/SOChainSkill.h"
#include "battle/skills/SOLightingSkill.h"
#include "battle/skills/SOScaleSkill.h"
#include "battle/skills/SOSpawnAreaSkill.h"
#include "battle/skills/SOSplitSkill.h"
#include "engine/effects/LightningLine.h"

namespace Testing {
namespace {

class SkillTest : public ShotTest {
protected:
    // At level 1, for which the skill has this one row.
    template <class Kind>
    static SpecialSkill Won(Kind kind, typename decltype(kind.levelConfigs)::value_type row = {})
    {
        // The skill was passed by value, so the caller's own object keeps its rows; the shared
        // copy is what the shots carry.
        kind.levelConfigs = {row};
        return {kind.id, 1, std::make_shared<Kind>(kind)};
    }

    SpecialSkill Bounce(BounceLevelConfig row = {})
    {
        SOBounceSkill bounce;
        bounce.bouncePrefab = Prefab<BezierProjectile>();
        return Won(bounce, row);
    }

    SpecialSkill Split(SplitLevelConfig row)
    {
        SOSplitSkill split;
        split.id = 2;
        // Pieces that meet nobody vanish after half a second, so waiting for an empty field stays
        // short.
        split.splitPrefab = Prefab<BaseProjectile>([](auto& shot) { shot.data.lifeTime = 0.5F; });
        return Won(split, row);
    }

    template <class Effect>
    static std::vector<Effect*> OnField()
    {
        return BattleSetup::HolderVfx()->FindAllInChildren<Effect>();
    }
};

// The first takes 10, the second 7 from the bounce, and the first 7 more from the bounce back,
// which makes 17. Were the decay applied at every bounce, the last hit would be below 7.
TEST_F(SkillTest, ABounceDecaysOnceAndStopsAtItsLimit)
{
    EnemyUnit& first = SpawnDummy({0, 5});
    const EnemyUnit& second = SpawnDummy({3, 5});
    Fire(Prefab(), {0, 0}, first, {Bounce()});
    Settle();
    EXPECT_NEAR(DamageTo(second), 7, 1e-3F);
    EXPECT_NEAR(DamageTo(first), 17, 1e-3F);
}

TEST_F(SkillTest, ALevelWithoutARowAndASkillWithoutDataDoNothing)
{
    EnemyUnit& first = SpawnDummy({0, 5});
    const EnemyUnit& second = SpawnDummy({3, 5});
    // Three ways to have no effect: a row for level 2 on a skill owned at level 1, a limit of no
    // bounces, and a skill whose data pointer is empty.
    Fire(Prefab(), {0, 0}, first, {Bounce({.level = 2}), Bounce({.maxBounces = 0}), SpecialSkill{}});
    Settle();
    EXPECT_EQ(DamageTo(first), 10);
    EXPECT_EQ(DamageTo(second), 0);
}

TEST_F(SkillTest, AChainShotCarriesNothingFromItsLastUse)
{
    SOChainSkill chain;
    chain.chainPrefab = Prefab<BezierProjectile>();
    const SpecialSkill skill = Won(chain, {.chainCount = 5});

    EnemyUnit& first = SpawnDummy({0, 5});
    // The chain's own template is fired first, carrying the skill, so that the pool holds a used
    // shot when the chain below needs one.
    Fire(chain.chainPrefab, {0, 0}, first, {skill});
    Settle();

    const EnemyUnit& second = SpawnDummy({2, 5});
    const EnemyUnit& third = SpawnDummy({-2, 5});
    Fire(Prefab(), {0, 0}, first, {skill});
    Settle();
    // Two direct hits of 10 for the first, and one chain hit of 3 for each of the others. A chain
    // shot that still had the skill from before would start chains of its own and raise these
    // sums.
    EXPECT_EQ(DamageTo(first), 20);
    EXPECT_EQ(DamageTo(second), 3);
    EXPECT_EQ(DamageTo(third), 3);
}

// The enemies are spawned from far to near, so the order of the bolts can come only from distance.
// Measured from the one that was hit, they stand 3.5, 2.5 and 1.5 away, and two bolts are not
// enough to reach the first of these.
TEST_F(SkillTest, LightningRunsFromTheShotThroughTheNearestEnemies)
{
    EnemyUnit& hit = SpawnDummy({0, 5});
    const EnemyUnit& farthest = SpawnDummy({0, 8.5F});
    const EnemyUnit& next = SpawnDummy({-2.5F, 5});
    const EnemyUnit& nearest = SpawnDummy({1.5F, 5});
    SOLightingSkill lightning;
    lightning.lightningPrefab = ObjectTemplate("effect/lightning");
    const BaseProjectile& shot = Fire(Prefab(), {0, 0}, hit, {Won(lightning)});
    Settle();
    EXPECT_EQ(DamageTo(nearest), 3);
    EXPECT_EQ(DamageTo(next), 3);
    EXPECT_EQ(DamageTo(farthest), 0);

    const std::vector<LightningLine*> bolts = OnField<LightningLine>();
    ASSERT_EQ(bolts.size(), 2U);
    // The bolts form a chain: shot to nearest, then nearest to next, tied to objects and not to
    // fixed points.
    EXPECT_EQ(bolts[0]->startObject.Get(), &shot.Object());
    EXPECT_EQ(bolts[1]->startObject.Get(), &nearest.PosByHits());
    EXPECT_EQ(bolts[1]->endObject.Get(), &next.PosByHits());
    StepSeconds(0.25F);
    EXPECT_TRUE(OnField<LightningLine>().empty());
}

TEST_F(SkillTest, TheScaleSkillsDamageFactorCountsOnlyOnTraps)
{
    const SpecialSkill scale = Won(SOScaleSkill(), {.damageMultiplier = 2});
    EnemyUnit& enemy = SpawnDummy({0, 5});
    // The skill's own size factor of 1.5 turns the collision radius of 0.1 into 0.15, on a shot
    // whose damage stays as it was.
    EXPECT_FLOAT_EQ(Fire(Prefab(), {0, 0}, enemy, {scale}).data.radiusCollided, 0.15F);
    Settle();
    EXPECT_EQ(DamageTo(enemy), 10);

    // With no distance ahead the trap lands on the enemy itself. The skill is listed twice, yet
    // the trap deals 20, from 10 to 30 in total, and not 40.
    Fire(Prefab<BezierTrap>([](auto& trap) { trap.distanceAhead = 0; }), {0, 0}, enemy, {scale, scale});
    Settle();
    EXPECT_EQ(DamageTo(enemy), 30);
}

TEST_F(SkillTest, SplitShotsFanOutThroughTheEnemyWithTheOtherSkills)
{
    EnemyUnit& hit = SpawnDummy({0, 5});
    Fire(Prefab(), {0, 0}, hit, {Split({.count = 3}), Split({.splitChance = 0}), Bounce()});
    ASSERT_TRUE(StepUntil([&] { return DamageTo(hit) > 0; }));
    // A few frames let the pieces appear, well before their half second is over.
    Step(3);

    std::vector<int> angles;
    for (const BaseProjectile* piece : Shots()) {
        angles.push_back(RoundToInt(piece->Object().LocalEulerAngles().z));
        EXPECT_EQ(piece->GetCurrentDmg(), 5);
        // Of the three skills only the bounce is passed on. Were a split handed down, the pieces
        // could split again.
        EXPECT_EQ(piece->GetSkills().size(), 1U);
    }
    // Straight up is 90 degrees, and three pieces lie 20 degrees apart around it.
    EXPECT_EQ(angles, (std::vector{70, 90, 110}));
    Settle();
    // The pieces start inside the enemy that was hit and must not hurt it a second time.
    EXPECT_EQ(DamageTo(hit), 10);
}

// An arc comes down at a slant through the depth axis. A piece that kept that direction would
// leave the plane and miss the enemy 2.5 units behind.
TEST_F(SkillTest, ThePiecesOfAnArcFlyLevel)
{
    EnemyUnit& hit = SpawnDummy({0, 5});
    const EnemyUnit& behind = SpawnDummy({0, 7.5F});
    Fire(Prefab<BezierProjectile>(), {0, 0}, hit, {Split({.count = 1})});
    Settle();
    EXPECT_EQ(DamageTo(behind), 5);
}

TEST_F(SkillTest, AZoneEndsWithItsBattle)
{
    SOSpawnAreaSkill area;
    area.areaPrefab = ObjectTemplate("zone/brambles");
    Fire(Prefab(), {0, 0}, SpawnDummy({0, 5}), {Won(area)});
    Settle();
    ASSERT_EQ(OnField<AreaDamageZone>().size(), 1U);
    BattleController::SetStateBattle(BattleState::EndBattle);
    EXPECT_TRUE(OnField<AreaDamageZone>().empty());

    StartEmptyFight();
    // Stands where the zone was, so a zone that lived on would hurt it within this second.
    const EnemyUnit& newcomer = SpawnDummy({0, 5});
    StepSeconds(1);
    EXPECT_EQ(DamageTo(newcomer), 0);
}

TEST_F(SkillTest, AZoneTicksForItsDurationAndThenLeaves)
{
    EnemyUnit& hit = SpawnDummy({0, 5});
    const EnemyUnit& inside = SpawnDummy({2, 5});
    const EnemyUnit& outside = SpawnDummy({-3, 5});
    SOSpawnAreaSkill area;
    area.areaPrefab = ObjectTemplate("zone/brambles");
    Fire(Prefab(), {0, 0}, hit, {Won(area)});
    Settle();
    // The zone has already struck once by the time the shot is gone.
    EXPECT_EQ(DamageTo(inside), 5);

    ASSERT_TRUE(StepUntil([] { return OnField<AreaDamageZone>().empty(); }, 4));
    // Six ticks of 5, with the first one included.
    EXPECT_EQ(DamageTo(inside), 30);
    EXPECT_EQ(DamageTo(outside), 0);
}

} // namespace
} // namespace Testing
