/*
 * Tests the castle in a fight without waves: its regeneration, its revival, the distances to its
 * border and the feedback on a hit. The fixture fixes the stats at 100 health and 5 regeneration,
 * and each test works from these numbers. Screens are recorded, so a castle that falls opens no
 * real popup.
 */
#include "battle/BattleTest.h"
#include "battle/control/BattleSetup.h"
#include "battle/feedback/DamageTextTween.h"
#include "battle/feedback/EntityFadingOnHit.h"
#include "data/castle/SOCastleData.h"
#include "data/signals/GameSignal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class TheCastle : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        RecordScreens();
        // Must come before the fight starts, so that the castle begins with these values.
        SOCastleData::Instance()->stats.front().stats = {{CharacterStatType::Hp, 100}, {CharacterStatType::HpRegen, 5}};
        StartEmptyFight();
    }
};

TEST_F(TheCastle, RegeneratesEverySecondUpToItsMaximum)
{
    // 100 - 7 = 93, and 0.9 s is too short for a tick. At 1.1 s one tick gives 98; the next would
    // give 103 but stops at 100.
    Hit(Castle(), 7);
    StepSeconds(0.9F);
    EXPECT_EQ(CastleHp(), 93);
    StepSeconds(0.2F);
    EXPECT_EQ(CastleHp(), 98);
    StepSeconds(3);
    EXPECT_EQ(CastleHp(), 100);
}

TEST_F(TheCastle, AReviveRestoresTheHealthThatItBeganWith)
{
    // The buff of a half raises the current health too: 100 * 1.5 = 150. The hit of 170 takes it
    // to -20, with no floor at zero, and the hit of 10 changes nothing on a fallen castle. The
    // revive gives back 100, not the buffed 150.
    GameSignal::CardBuff::OnBuffBaseCastle.Dispatch(0.5F);
    EXPECT_EQ(CastleHp(), 150);
    Hit(Castle(), 170);
    Hit(Castle(), 10);
    EXPECT_EQ(CastleHp(), -20);
    GameSignal::Battle::OnRevive.Dispatch();
    EXPECT_EQ(CastleHp(), 100);
}

TEST_F(TheCastle, MeasuresToItsClosedBorder)
{
    struct Case {
        Vector3 point;
        Vector3 nearest;
        float distance;
    };
    // The expected border runs from -3.7 to 3.7 in x and from -2 to 2 in y, and z is ignored. The
    // third point is off a corner by 3 and 4, hence 5. The last lies inside, 1.5 from the bottom
    // edge and 2.5 from the top.
    for (const auto& [point, nearest, distance] :
         {Case{{1, 5, 9}, {1, 2, 0}, 3}, Case{{-5.7F, 0, 0}, {-3.7F, 0, 0}, 2}, Case{{6.7F, -6, 0}, {3.7F, -2, 0}, 5},
          Case{{0, -0.5F, 0}, {0, -2, 0}, 1.5F}}) {
        EXPECT_TRUE(IsNear(Castle().GetShortestPosToBorder(point), nearest));
        EXPECT_NEAR(Castle().GetShortestDistanceToBorder(point), distance, 1e-4F);
    }
    // 0.2 is 1.8 from the top edge and 2.2 from the bottom one.
    EXPECT_EQ(Castle().GetBorderYClosestTo(0.2F), 2);
    EXPECT_EQ(BaseCastle::ProjectPointOnSegment({1, 1}, {1, 1}, {4, 5}), Vector2(1, 1));
}

TEST_F(TheCastle, HitsFlashItAndShowRedNumbersAndAllOfThatPasses)
{
    const EntityFadingOnHit& flash = *Castle().entityFadingOnHit;
    Hit(Castle(), 3);
    Step(3);
    // This hit comes while the number of the first is still there, and must add a second one
    // instead of replacing it.
    Hit(Castle(), 3);
    Step(3);
    EXPECT_EQ(flash.spriteRenderer->color, flash.HitColor);
    const auto numbers = BattleSetup::HolderVfx()->FindAllInChildren<DamageTextTween>();
    // An assertion that ends the test, since the lines below index into the list.
    ASSERT_EQ(numbers.size(), 2U);
    EXPECT_EQ(numbers[0]->damageTextPrefab->Text(), "3");
    EXPECT_EQ(numbers[0]->damageTextPrefab->color, Colors::RED);

    StepSeconds(1);
    EXPECT_EQ(flash.spriteRenderer->color, Colors::WHITE);
    EXPECT_EQ(BattleSetup::HolderVfx()->ChildCount(), 0);
}

} // namespace

} // namespace Testing
