/*
 * Tests how a weapon picks its target, how it works out its damage and how it handles its queue.
 * Arm builds a bare weapon from a scene object, and the tests either call Shot directly, through
 * Roll, or add to the queue with MakeDamage. Since each arc harms just its own target, the damage
 * on each dummy shows exactly which one was chosen and how often.
 */
#include "battle/projectiles/BezierProjectile.h"
#include "battle/shots/ShotTest.h"
#include "battle/skills/SOScaleSkill.h"
#include "battle/weapons/CowboyDoubleWeapon.h"
#include "battle/weapons/FreezeWeapon.h"
#include "data/stats/TotalStatBuffInfo.h"

namespace Testing {
namespace {

class WeaponTest : public ShotTest {
protected:
    // At level 3, which deals 4. Its shots are arcs, and so hit nobody but their target.
    template <class Weapon = BaseWeapon>
    Weapon& Arm(TargetingType targeting = TargetingType::Closest)
    {
        auto& weapon = SceneObject::Create("Weapon").Add<Weapon>();
        // Not following keeps an arc on the target that the weapon chose.
        weapon.projectile = Prefab<BezierProjectile>([](auto& shot) { shot.data.isFollowTarget = false; });
        weapon.weaponAim = weapon.Object().AddChild("Aim");
        weapon.posInitShot = weapon.weaponAim;
        weapon.targetingType = targeting;
        weapon.attackRange = 8;
        weapon.Init({}, 3, 1);
        return weapon;
    }

    void Roll(BaseWeapon& weapon, int shots)
    {
        for (int i = 0; i < shots; ++i) {
            // Each shot is demanded to find a target before any of them lands, so choices rest on
            // reserved damage and not on hit points already lost.
            EXPECT_TRUE(weapon.Shot({}));
        }
        weapon.ClearQueue();
        Settle();
    }
};

TEST_F(WeaponTest, ClosestTakesSpawnOrderWithinTheBand)
{
    BaseWeapon& weapon = Arm();
    SpawnDummy({0, 9});
    // At 9 units the only enemy is beyond the range of 8, so there is nothing to shoot at and the
    // call reports false.
    EXPECT_FALSE(weapon.Shot({}));

    const EnemyUnit& older = SpawnDummy({0, -7});
    const EnemyUnit& nearer = SpawnDummy({0, 4});
    Roll(weapon, 2);
    // Both shots of 4 go to the one that was spawned first, though it is 7 away and the other 4.
    EXPECT_EQ(DamageTo(older), 8);
    EXPECT_EQ(DamageTo(nearer), 0);
}

TEST_F(WeaponTest, TheDoomedAreShotAtOnlyWhenNobodyElseIsLeft)
{
    BaseWeapon& weapon = Arm();
    const EnemyUnit& first = SpawnDummy({0, 5}, {.hp = 3});
    const EnemyUnit& second = SpawnDummy({0, -5}, {.hp = 3});
    // A shot of 4 dooms an enemy with 3 hit points. The first two shots therefore take one enemy
    // each, and the third must still be fired although both are doomed.
    Roll(weapon, 3);
    EXPECT_TRUE(first.IsDie());
    EXPECT_TRUE(second.IsDie());
}

TEST_F(WeaponTest, TheQueueSpreadsARollAndStartsOverWithTheOldest)
{
    BaseWeapon& weapon = Arm(TargetingType::ClosestQueue);
    const EnemyUnit& first = SpawnDummy({0, 5});
    const EnemyUnit& second = SpawnDummy({0, -5});
    // The order is first, second and first again, which gives two hits of 4 and one.
    Roll(weapon, 3);
    EXPECT_EQ(DamageTo(first), 8);
    EXPECT_EQ(DamageTo(second), 4);
}

TEST_F(WeaponTest, RandomTargetingReachesEveryone)
{
    const EnemyUnit& first = SpawnDummy({0, 5});
    const EnemyUnit& second = SpawnDummy({0, -5});
    // With an even choice, twenty shots leave one of two enemies out about twice in a million
    // runs.
    Roll(Arm(TargetingType::Random), 20);
    EXPECT_GT(std::min(DamageTo(first), DamageTo(second)), 0);
}

TEST_F(WeaponTest, BuffsAddAndThenMultiply)
{
    TotalStatBuffInfo::Instance().AddModifier(StatBuffType::Damage, 2);
    TotalStatBuffInfo::Instance().AddModifier(StatBuffType::DamagePercent, 0.5F);
    // 4 plus 2 is 6, and half as much again is 9. Multiplying first would give 8.
    EXPECT_EQ(Arm().currentDmg(), 9);
}

TEST_F(WeaponTest, TwinGunsAimAndFireABareShot)
{
    auto& guns = Arm<CowboyDoubleWeapon>();
    const EnemyUnit& enemy = SpawnDummy({3, 4}, {.hp = 3});
    guns.Shot({{1, 1, std::make_shared<SOScaleSkill>()}});
    // The enemy at (3, 4) is 5 away, so the unit vector towards it is (0.6, 0.8).
    EXPECT_TRUE(IsNear(guns.weaponAim->Rotation() * Vector3(0, 1, 0), {0.6F, 0.8F, 0}));
    EXPECT_TRUE(Shots().at(0)->GetSkills().empty());
    // The shot will kill, 4 against 3 hit points, but these guns reserve nothing for it.
    EXPECT_FALSE(enemy.NotRequired());
    Settle();
    EXPECT_TRUE(enemy.IsDie());
}

TEST_F(WeaponTest, TwinGunsWorkThroughTheirQueueOneShotAtATime)
{
    auto& guns = Arm<CowboyDoubleWeapon>();
    SpawnDummy({0, 7});
    // Nearer but spawned later: unlike the plain weapon, the guns go by distance.
    const EnemyUnit& nearest = SpawnDummy({0, -5});
    guns.MakeDamage();
    guns.MakeDamage();
    // The second request waits in the queue until the first shot is done, then brings the total to
    // 8.
    EXPECT_EQ(Shots().size(), 1U);
    Settle();
    EXPECT_EQ(DamageTo(nearest), 8);
    EXPECT_FALSE(guns.IsProcessingQueue());
}

TEST_F(WeaponTest, TheFreezeWeaponFreezesWithoutDamageAndPassesOverTheFrozen)
{
    auto& weapon = Arm<FreezeWeapon>();
    weapon.projectile = ObjectTemplate("shot/frost-orb");
    const EnemyUnit& enemy = SpawnDummy({0, 5});
    Roll(weapon, 1);
    EXPECT_TRUE(enemy.HasStatusEffect(StatusEffectType::Freeze));
    EXPECT_EQ(DamageTo(enemy), 0);

    // The only enemy in range is frozen, so no shot leaves; as soon as an unfrozen one stands
    // there, the next call fires.
    weapon.MakeDamage();
    EXPECT_TRUE(Shots().empty());
    SpawnDummy({0, -5});
    weapon.MakeDamage();
    EXPECT_EQ(Shots().size(), 1U);
}

} // namespace
} // namespace Testing
