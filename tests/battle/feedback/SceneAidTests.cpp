/*
 * Checks small visual helpers one at a time on bare scene objects: hit effects, damage numbers,
 * the lifting of a gear item and the drag handle. Most tests trigger a helper once, step time to
 * chosen moments of its animation, and read transforms, colours or sorting straight from the
 * object. The closing checks matter as much as the middle ones, because a helper has to leave the
 * object as it found it.
 */
#include "battle/BattleTest.h"
#include "battle/capture/DragAndDropHandle.h"
#include "battle/control/BattlePause.h"
#include "battle/control/LayoutViewGearItem.h"
#include "battle/feedback/DamageTextTween.h"
#include "battle/feedback/EntityFadingOnHit.h"
#include "battle/feedback/GetDamageEffect.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using SceneAids = BattleTest;

TEST_F(SceneAids, TheDamageEffectPlaysOutOnceAndLeavesNoTrace)
{
    SceneObject& body = SceneObject::Create("Body");
    auto& picture = body.Add<SpriteRenderer>();
    auto& effect = body.Add<GetDamageEffect>();
    effect.body = body;
    effect.SetListSprite({picture});
    Step();

    effect.ActiveEffect();
    StepSeconds(0.15F);
    EXPECT_NE(body.LocalScale(), Vector3(1));
    EXPECT_GT(picture.OwnMaterial()->GetColor(PropertyId::OverlayColor).a, 0.5F);

    // This call comes 0.15 seconds into the running effect and must not restart it. A restart
    // would leave the body half way again at the next check, while the first run is over by 0.3
    // seconds.
    effect.ActiveEffect();
    StepSeconds(0.15F);
    EXPECT_TRUE(IsNear(body.LocalScale(), Vector3(1)));
    EXPECT_EQ(picture.OwnMaterial()->GetColor(PropertyId::OverlayColor), Colors::CLEAR);
}

TEST_F(SceneAids, ADamageNumberRisesGrowsWaitsAndFallsBackShrinkingUntilItIsPutAway)
{
    SceneObject& object = SceneObject::Create("Number");
    auto& number = object.Add<DamageTextTween>();
    number.damageTextPrefab = object.Add<TextRenderer>();
    const Vector3 spot(2, 3, 0);
    // The last argument puts the sprite tag in front of the text.
    number.SpawnDamageText(spot, "12", Colors::RED, true);
    EXPECT_EQ(number.damageTextPrefab->Text(), "<sprite=0>12");

    // Up for half a second, then still for one.
    StepSeconds(0.52F);
    const Vector3 peak = object.Position();
    const Vector3 peakScale = object.LocalScale();
    // The peak is spread at random within bounds: a rise of 0.75 to 1.25 and a drift of up to 0.5
    // to either side. The extra 1e-4 allows for rounding.
    EXPECT_NEAR(peak.y - spot.y, 1, 0.25F + 1e-4F);
    EXPECT_NEAR(peak.x, spot.x, 0.5F + 1e-4F);
    EXPECT_NEAR(peakScale.x, 1.5F, 0.15F + 1e-4F);
    EXPECT_EQ(peakScale, Vector3(peakScale.x));
    // This ends at 1.42 seconds, just before the fall begins at 1.5.
    StepSeconds(0.9F);
    EXPECT_EQ(object.Position(), peak);
    EXPECT_EQ(object.LocalScale(), peakScale);

    // Down along an in-quad, shrunk to nothing after a quarter of a second.
    StepSeconds(0.2F);
    // The share of the drop already covered, 0 at the peak and 1 at the spot. With a peak at 4, a
    // spot at 3 and the number now at 3.9 it would be 0.1; the slow start of the curve keeps it
    // below 0.2.
    const float fallen = (peak.y - object.Position().y) / (peak.y - spot.y);
    EXPECT_GT(fallen, 0.0F);
    EXPECT_LT(fallen, 0.2F);
    EXPECT_GT(object.LocalScale().x, 0.0F);
    StepSeconds(0.15F);
    EXPECT_EQ(object.LocalScale(), Vector3(0));
    // At nothing in size the number is invisible, yet it stays active until the fall itself has
    // ended.
    EXPECT_TRUE(object.IsActiveSelf());
    StepSeconds(0.3F);
    EXPECT_EQ(object.Position(), spot);
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(SceneAids, AHitOverlaysAMaterialWithWhiteThatFades)
{
    SceneObject& body = SceneObject::Create("Body");
    auto& picture = body.Add<SpriteRenderer>();
    auto& flash = body.Add<EntityFadingOnHit>();
    flash.entityRender = picture;

    flash.ShowFade();
    Step(3);
    EXPECT_EQ(picture.OwnMaterial()->GetColor(PropertyId::OverlayColor), EntityFadingOnHit::HitColorWhite);
    StepSeconds(0.5F);
    EXPECT_EQ(picture.OwnMaterial()->GetColor(PropertyId::OverlayColor).a, 0);
}

TEST_F(SceneAids, AGearItemIsLiftedOnlyWhilePressed)
{
    auto& group = SceneObject::Create("Gear").Add<SortingGroup>();
    group.sortingOrder = 7;
    const auto& item = group.Object().Add<LayoutViewGearItem>();

    item.OnPointerDown();
    EXPECT_EQ(std::tuple(group.IsEnabled(), group.SortingLayer(), group.sortingOrder), std::tuple(true, "Ui", 100));
    item.OnPointerUp();
    // Getting 7 back shows that the item remembers the order it found instead of falling back to a
    // fixed one.
    EXPECT_EQ(std::tuple(group.IsEnabled(), group.SortingLayer(), group.sortingOrder), std::tuple(false, "Default", 7));
}

TEST_F(SceneAids, TheDragHandleFollowsThePointerThroughAPause)
{
    StartEmptyFight();
    StepSeconds(0.5F);
    BattlePause::Hold(PauseReason::Settings);
    SceneObject& handle = SceneObject::Create("Handle").Add<DragAndDropHandle>().Object();
    Input::ReportMove({Screen::Width() / 2, Screen::Height()});
    // Game time is stopped here, so the handle has to follow on the frame alone.
    Step();
    EXPECT_TRUE(IsNear(handle.Position(), {0, 9.6F / 6, 0}));
}

} // namespace

} // namespace Testing
