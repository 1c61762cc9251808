/*
 * Puts burn, poison and freeze on dummies and follows them through stacking, expiry, the death of
 * the victim and reuse from the pool. An effect is spawned as a child of its enemy and then
 * offered to it with AddStatusEffect; one that is merged into a running effect or refused is found
 * inactive afterwards. Exact times are chosen between ticks, so that a check never falls on the
 * edge of one.
 */
#include "battle/BattleTest.h"
#include "battle/characters/HealthBar.h"
#include "battle/status/DamageOverTimeStatus.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pool/VelPool.h"

namespace Testing {
namespace {

class StatusEffects : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        StartEmptyFight();
    }

    // The result may already be inactive, if the enemy did not take the effect on.
    static BaseStatusEffect& Apply(std::string_view key, EnemyUnit& enemy)
    {
        BaseStatusEffect& effect = VelPool::Spawn(Template<BaseStatusEffect>(key), &enemy.Object());
        enemy.AddStatusEffect(&effect);
        return effect;
    }

    // Five ticks, a second apart.
    static DamageOverTimeStatus& Burn(EnemyUnit& enemy, float damagePerTick)
    {
        auto& burn = VelPool::Spawn(Template<DamageOverTimeStatus>("status/burn"), &enemy.Object());
        burn.duration = 5;
        burn.tickInterval = 1;
        burn.damagePerTick = damagePerTick;
        enemy.AddStatusEffect(&burn);
        return burn;
    }
};

TEST_F(StatusEffects, ASecondBurnProlongsAndStrengthensTheFirstForThatUseOnly)
{
    EnemyUnit& enemy = SpawnDummy({0, 8}, {.hp = 100});
    DamageOverTimeStatus& first = Burn(enemy, 5);
    StepSeconds(2.5F);
    // Two ticks of 5 have passed in 2.5 seconds.
    EXPECT_EQ(HpOf(enemy), 90);

    EXPECT_FALSE(Burn(enemy, 8).Object().IsActiveSelf());
    // A weaker burn must not lower the 8 per tick that the second one brought.
    Burn(enemy, 2);
    StepSeconds(4.7F);
    // Five more ticks at 8 take 40 from the 90 left.
    EXPECT_EQ(HpOf(enemy), 50);
    EXPECT_FALSE(enemy.HasStatusEffect(StatusEffectType::Burn));

    // The same object comes back from the pool and deals 5 again, not the 8 it was raised to.
    ASSERT_EQ(&Apply("status/burn", enemy), &first);
    StepSeconds(1.1F);
    EXPECT_EQ(HpOf(enemy), 45);
}

TEST_F(StatusEffects, PoisonTintsTheBarUntilItEndsOrItsVictimIsGone)
{
    EnemyUnit& enemy = SpawnDummy({0, 8});
    // A reference, so it follows the bar, while the copy below keeps the colour from before the
    // poison.
    const Color& barColor = enemy.healthBar->FillRenderer()->color;
    const Color usual = barColor;
    Apply("status/poison", enemy);
    // The second dose finds the bar already green, and must not make green the colour to go back
    // to.
    Apply("status/poison", enemy);
    EXPECT_EQ(barColor, Colors::GREEN);
    ASSERT_TRUE(StepUntil([&] { return !enemy.HasStatusEffect(StatusEffectType::Poison); }));
    EXPECT_EQ(barColor, usual);

    const BaseStatusEffect& poison = Apply("status/poison", enemy);
    Slay(enemy);
    // The dead take on no new effects.
    EXPECT_FALSE(Apply("status/burn", enemy).Object().IsActiveSelf());
    StepSeconds(0.6F);
    EXPECT_EQ(barColor, usual);
    EXPECT_FALSE(poison.Object().IsActiveSelf());
}

TEST_F(StatusEffects, TheFrozenNeitherWalkNorFinishTheirBlowUntilTheyThaw)
{
    const float full = CastleHp();
    EnemyUnit& walker = SpawnDummy({0, 8}, {.moveSpeed = 1});
    EnemyUnit& attacker = SpawnDummy({0, -2.3F});
    // Long enough for the attacker to have begun its blow, which the freeze then has to hold back.
    Step(6);
    Apply("status/freeze", walker);
    Apply("status/freeze", attacker);
    const Vector3 place = walker.Object().Position();
    StepSeconds(1);
    // Only the walker's freeze is renewed. At 2.45 seconds it still stands, while one freeze from
    // the start would have run out, as it lasts between about 1.45 and 1.95 seconds.
    Apply("status/freeze", walker);
    StepSeconds(0.45F);
    EXPECT_EQ(CastleHp(), full);
    StepSeconds(1);
    EXPECT_EQ(walker.Object().Position(), place);

    StepSeconds(0.5F);
    EXPECT_LT(walker.Object().Position().y, place.y);
    EXPECT_LT(CastleHp(), full);
}

} // namespace

} // namespace Testing
