/*
 * Fires real content rather than test doubles: each test places a hero from the data tables and
 * rolls one of its weapons 1 to 3 at dummies. One test asks that a single shot harms a walking
 * enemy at a low and a high frame rate, the other that each applicable skill brings more harm than
 * the same roll without it. Every measurement passes through Roll, which waits for the shots to
 * end, reads the harm and then clears the field, so that the next hero and crowd start from
 * nothing.
 */
#include "battle/heroes/Hero.h"
#include "battle/shots/ShotTest.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/records/HeroData.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/core/Random.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/pool/VelPool.h"

namespace Testing {
namespace {

// The shipped heroes, weapons and skills. The parameter is a hero's id.
class ArsenalTest : public ShotTest, public testing::WithParamInterface<int> {
protected:
    // Freezing is counted apart from damage, because a weapon may freeze without hurting and would
    // otherwise seem to do nothing.
    struct Harm {
        float damage = 0;
        int frozen = 0;
    };

    static Hero& PlaceHero()
    {
        const HeroDice& dice = *FindBy(SOHeroDiceData::Instance()->heroDices, &HeroDice::id, GetParam());
        Hero& hero = VelPool::Spawn(dice.heroPrefab, {-2.4F, 0, 0}, {}, BattleSetup::HolderEnemy());
        hero.Init(dice.weaponData, dice.id);
        return hero;
    }

    // Of a roll of that many shots, over the following seconds. It leaves the field empty.
    Harm Roll(Hero& hero, int weapon, int shots, const std::vector<EnemyUnit*>& enemies)
    {
        // The same seed before every roll keeps the plain and the skilled roll comparable, as both
        // start from the same random sequence.
        Random::Seed(1);
        for (int i = 0; i < shots; ++i) {
            EXPECT_TRUE(hero.ShotWeapon(weapon));
        }
        hero.ClearQueueWeapon(weapon);
        Settle();

        Harm harm;
        // Read before the extra wait below, since a freeze is passing and could have thawed by
        // then.
        for (const EnemyUnit* enemy : enemies) {
            harm.frozen += enemy->HasStatusEffect(StatusEffectType::Freeze) ? 1 : 0;
        }
        // Gives damage over time that outlasts the shots a moment to tick.
        StepSeconds(1.1F);
        for (EnemyUnit* enemy : enemies) {
            // The damage has to be read before the kill, which must not count as the weapon's
            // work.
            harm.damage += DamageTo(*enemy);
            Slay(*enemy);
        }
        BattleSetup::ClearField();
        return harm;
    }

    // Spread ever wider, so that any growth of a blast reaches someone new.
    static std::vector<EnemyUnit*> SpawnCrowd()
    {
        // Turning by this angle and growing with the square root spreads the crowd evenly: number
        // 1 stands 0.6 from the middle, number 4 stands 1.2 and number 19 about 2.6.
        constexpr float GOLDEN_ANGLE = 137.5F;
        std::vector<EnemyUnit*> crowd;
        for (int i = 0; i < 20; ++i) {
            const Vector3 offset = Quaternion::AboutZ(GOLDEN_ANGLE * static_cast<float>(i))
                                   * Vector3(0.6F * std::sqrt(static_cast<float>(i)), 0, 0);
            crowd.push_back(&SpawnDummy(Vector2(0, 5.2F) + XY(offset)));
        }
        return crowd;
    }
};

TEST_P(ArsenalTest, EveryWeaponHitsAWalkerAtAnyFrameRate)
{
    for (const int framesPerSecond : {20, 144}) {
        // Steps of 0.05 and of about 0.007 seconds, so a hit test that depends on the length of a
        // step shows up at one end or the other.
        frameTime = 1.0 / framesPerSecond;
        for (int weapon = 1; weapon <= 3; ++weapon) {
            for (const Vector2& start : {Vector2(0, 7.5F), Vector2(2, 3), Vector2(-2, -5.3F), Vector2(1, -6.6F)}) {
                EnemyUnit& walker = SpawnDummy(start, {.moveSpeed = 1.2F, .atk = 0});
                StepSeconds(0.3F);
                const Harm harm = Roll(PlaceHero(), weapon, 1, {&walker});
                EXPECT_TRUE(harm.damage > 0 || harm.frozen > 0)
                    << "weapon " << weapon << " at " << framesPerSecond << " from " << start.x << ", " << start.y;
            }
        }
    }
}

TEST_P(ArsenalTest, EverySkillAddsToEveryWeaponThatItAppliesTo)
{
    frameTime = 1.0 / 20;
    constexpr int SHOTS = 4;
    const SOSkillUpgrade& skills =
        *FindBy(SOHeroUpgradeData::Instance()->skillUpgrades, &SOSkillUpgrade::heroId, GetParam());
    for (int weapon = 1; weapon <= 3; ++weapon) {
        // The yardstick for all skills of this weapon. A fresh hero is placed for every roll, so
        // no skill is carried from one comparison into the next.
        const Harm plain = Roll(PlaceHero(), weapon, SHOTS, SpawnCrowd());
        for (const SkillRef& skill : skills.skillData) {
            if (skill->AppliesToWeapon(weapon)) {
                Hero& hero = PlaceHero();
                hero.AddSpecial(skill->id, HeroData::maxLevel);
                const Harm skilled = Roll(hero, weapon, SHOTS, SpawnCrowd());
                // Strictly more is asked for, in either measure; a skill that leaves both the same
                // fails.
                EXPECT_TRUE(skilled.damage > plain.damage || skilled.frozen > plain.frozen)
                    << skill->title << " on weapon " << weapon << ": " << skilled.damage << " against " << plain.damage;
            }
        }
    }
}

// The end of Range is excluded, so the hero ids are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Heroes, ArsenalTest, testing::Range(1, 6));

} // namespace
} // namespace Testing
