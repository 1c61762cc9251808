/*
 * Exercises ResultHandler, which spawns currency pickups as a shower, lets them land and later
 * collects them by flight or by shrinking. The tests start its routines directly, step frames
 * until they complete, and count the pickups found below the pool's object. Changing the handler's
 * public settings selects the path a pickup takes. The last test plays a whole win instead and
 * checks where the heap comes to rest on several devices.
 */
#include "battle/camera/CameraController.h"
#include "data/signals/GameSignal.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/pool/VelPoolers.h"
#include "screens/BattleScreensTest.h"
#include "screens/pickups/ResultHandler.h"
#include "screens/result/ResultBattlePopup.h"

namespace Testing {
namespace {

using namespace UI;
using enum CurrencyType;

class PickupTest : public BattleScreensTest {
protected:
    // Puts the battle in its ended state, in which the floor under the spawn point exists;
    // entering a fight removes it.
    void SetUp() override
    {
        BattleScreensTest::SetUp();
        BattleController::SetStateBattle(BattleState::EndBattle);
    }

    static ResultHandler& Handler() { return ResultHandler::Instance(); }
    static std::vector<Pickup3D*> Pickups() { return VelPoolers::Instance().Object().FindAllInChildren<Pickup3D>(); }

    // A routine that is stopped or never ends fails the expectation, since only completion
    // satisfies the wait.
    void Finish(Routine routine)
    {
        const RoutineHandle started = Routines::Start(std::move(routine));
        EXPECT_TRUE(StepUntil([&started] { return started.HasCompleted(); }));
    }
};

TEST_F(PickupTest, ARequestIsCappedAndOneThatCannotBeMetSpawnsNothing)
{
    // Asking for zero pickups has to complete within the call that starts it, without needing a
    // frame.
    EXPECT_TRUE(Routines::Start(Handler().SpawnCurrencyGradual(Gold, 0, 0.005F)).HasCompleted());
    Finish(Handler().SpawnHeroCurrencyGradual(99, 3, 0));
    EXPECT_TRUE(Pickups().empty());
    // Collecting nothing must also finish at once, so whoever awaits it is not held up.
    EXPECT_TRUE(Routines::Start(Handler().BeginCollectAfterContinue()).HasCompleted());

    Handler().maxSpawnPerType = 12;
    // 500 are asked for and the cap of 12 decides.
    Finish(Handler().SpawnCurrencyGradual(Gold, 500, 0.005F));
    EXPECT_EQ(Pickups().size(), 12U);
}

TEST_F(PickupTest, CollectingStopsTheShowerAndReusedPickupsLandAgain)
{
    Routines::Start(Handler().SpawnCurrencyGradual(Gold, 100, 0.005F));
    // At 0.005 seconds apart, 100 coins take about half a second, so after five frames the shower
    // is still going when the collection begins.
    Step(5);
    Finish(Handler().BeginCollectAfterContinue());
    // Gives a shower that was not stopped the chance to drop more coins.
    Step(5);
    EXPECT_TRUE(Pickups().empty());

    // The pool now holds used pickups. A collider or scale not restored after the last collection
    // would show as a coin that fell past z 0 or stayed small.
    for (const float colliderDelay : {0.12F, 0.0F}) {
        Handler().disableColliderTime = colliderDelay;
        Handler().SpawnCurrency(Gold, 1);
        StepSeconds(2);
        const SceneObject& coin = Pickups().at(0)->Object();
        EXPECT_NEAR(coin.Position().z, 0, 0.5F);
        EXPECT_EQ(coin.LocalScale(), Vector3(1));
        Finish(Handler().BeginCollectAfterContinue());
    }
}

TEST_F(PickupTest, OnlyAWalletCurrencyThatShrinksTellsItsCounter)
{
    std::vector<CurrencyType> told;
    const Tracked listener;
    GameSignal::Currency::CurrencySpawnEffect.AddListener(
        &listener, [&told](CurrencyType type, Vector3) { told.push_back(type); });
    // Without flight for the hero's currency and without a target for the pieces, both must shrink
    // like the rest, yet neither may appear in the list.
    Handler().heroCurrencyMeshes.front().useFly = false;
    Handler().peaceTargetFly = {};

    Handler().SpawnHeroPeace(2, 1);
    Handler().SpawnCurrency(Gem, 1);
    Handler().SpawnCurrency(SkillBottle, 1);
    Handler().SpawnHeroCurrency(Handler().heroCurrencyMeshes.front().HeroId, 1);
    Handler().SpawnCurrency(Gold, 2);
    Finish(Handler().BeginCollectAfterContinue());

    // The signal is sent once per pickup, hence Gold twice for its two coins.
    EXPECT_EQ(told, (std::vector{Gem, SkillBottle, Gold, Gold}));
    EXPECT_TRUE(Pickups().empty());

    CurrencyMesh& gold = Handler().currencyMeshes.front();
    // Now the currency flies to a target instead of shrinking, and its counter must hear nothing
    // from this signal.
    gold.useFly = true;
    gold.targetFly = Handler().spawnPos;
    told.clear();
    Handler().SpawnCurrency(gold.Type, 1);
    Finish(Handler().BeginCollectAfterContinue());
    EXPECT_TRUE(told.empty());
}

TEST_F(PickupTest, AFlightEndsOverItsTargetAtThePickupsOwnDepthEvenWhilePaused)
{
    Handler().SpawnHeroPeace(2, 1);
    const SceneObject& piece = Pickups().at(0)->Object();
    // Read before the flight, because the piece may move only in x and y and has to end at this
    // depth.
    const float depth = piece.Position().z;
    Time::SetScale(0);

    const RoutineHandle collection = Routines::Start(Handler().BeginCollectAfterContinue());
    StepSeconds(0.3F);
    // Still full size on the way, which shows that the piece is flying and not shrinking.
    EXPECT_EQ(piece.LocalScale(), Vector3(1));
    ASSERT_TRUE(StepUntil([&collection] { return collection.HasCompleted(); }, 0.6F));
    EXPECT_LT(Distance(piece.Position(), Vector3(XY(Handler().peaceTargetFly->Position()), depth)), 1e-3F);
}

TEST_F(PickupTest, ThePitIsGoneDuringAFight)
{
    // The ray runs from the spawn point along positive z, the way the pickups fall, and finds a
    // value only if it meets a collider.
    const auto findsFloor = [] { return Physics::CastRay(Handler().spawnPos->Position(), {0, 0, 1}).has_value(); };
    EXPECT_TRUE(findsFloor());
    EnterFight();
    EXPECT_FALSE(findsFloor());
}

TEST_F(PickupTest, TheLargestHeapLiesBetweenTheRowsAndTheButtonsOnEveryDevice)
{
    // Each unlocked hero adds currency of its own to the result, which makes the heap larger.
    for (const int heroId : {2, 4, 5}) {
        PlayerModel::HeroData().UnlockHero(heroId);
    }
    for (const Device device : {Device::Phone, Device::TallPhoneWithNotch, Device::Tablet}) {
        Step();
        UseDevice(*this, device);
        StartGame();
        EnterFight();
        BattleController::Instance().WinBattle();
        Await("Continue");
        StepSeconds(3);

        const auto& popup = The<Popups::ResultBattlePopup>();
        const LayoutRect& rows = LayoutRect::Of(*popup.rewardParent);
        const LayoutRect& button = popup.ContinueBtn->Rectangle();
        // The room spans the full screen width, from the top edge of the button up to the bottom
        // edge of the rows, in screen coordinates with y pointing up.
        const Rect room{
            {0, button.LocalToScreen(button.LocalRect().max).value().y},
            {static_cast<float>(settings.screenSize.x), rows.LocalToScreen(rows.LocalRect().min).value().y}};

        const Camera& camera = *CameraController::Instance()._cameraUIVFX;
        // Without this lower bound, an empty or small heap would pass the position checks below.
        EXPECT_GT(Pickups().size(), 220U);
        for (const Pickup3D* pickup : Pickups()) {
            EXPECT_TRUE(room.Contains(XY(camera.WorldToScreen(pickup->Object().Position()))));
        }
    }
}

} // namespace
} // namespace Testing
