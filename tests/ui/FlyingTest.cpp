/*
 * Flies pooled coins from a spawner to a counter and checks what is reported on the way and what
 * is left afterwards. Arrivals and the counter's refresh signal both write into the shared events
 * list, so one comparison covers the values and their order. The spawner templates are registered
 * with short, fixed timings, which the waits in the tests rely on.
 */
#include "UiTest.h"
#include "foundation/pool/VelPool.h"
#include "ui/flying/CounterSignals.h"
#include "ui/flying/CurrencyMoveSpawner.h"
#include "ui/flying/ItemMoveToDestinationSpawner.h"

namespace Testing {
namespace {

// Has no behaviour: it only lets the tests find the flying objects by type.
struct Coin final : Component {};

class FlyingTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        coin = ObjectTemplate::Register("Coin", [](SceneObject& root) { root.Add<Coin>(); });
        counter = SceneObject::Create("Counter");
        counter->SetPosition({3, 8, 0});
        CounterSignals::ForceValue.AddListener(Note("refresh"));
    }

    template <class T>
    static Template<T> RegisterSpawner()
    {
        return ObjectTemplate::Register("Spawner", [](SceneObject& root) {
            auto& spawner = root.Add<T>();
            spawner.maxRadius = 0.5F;
            spawner.baseMoveSpeedPerUnit = 0.05F;
            spawner.timeMoveStep1 = 0.2F;
            spawner.timeBwSpawnItem = 0.1F;
            // Only this kind takes its count from a field; CurrencyMoveSpawner is given its count
            // through Init.
            if constexpr (std::same_as<T, ItemMoveSpawner>) {
                spawner.spawnCount = 3;
            }
        });
    }

    CurrencyMoveSpawner& TakeSpawner() const
    {
        return VelPool::Spawn(RegisterSpawner<CurrencyMoveSpawner>(), &stage->canvas.Object());
    }

    CurrencyMoveSpawner::OnArrive NoteValue()
    {
        // Values are noted in whole tenths, so that 116.5 becomes "1165" and a lost fraction
        // shows.
        return [this](float value) { events.push_back(std::to_string(RoundToInt(value * 10))); };
    }

    ObjectTemplate coin;
    Handle<SceneObject> counter;
};

TEST_F(FlyingTest, ArrivalsReportARunningValueAndEverythingGoesBackToThePool)
{
    struct Case {
        bool isGold;
        int count;
        float delta;
        Events tenths;
    };

    // A delta of 50 over 3 coins gives whole shares of 16. Without gold the count runs from 100,
    // as 116 and 132; with gold it keeps the half, as 116.5 and 132.5. A delta of 2 gives shares
    // of 0. The last coin reports the final 150 whatever the shares add up to.
    const Case cases[] = {{false, 3, 50, {"1160", "1320", "1500", "refresh"}},
                          {true, 3, 50, {"1165", "1325", "1500", "refresh"}},
                          {false, 3, 2, {"1000", "1000", "1500", "refresh"}},
                          {false, 1, 1, {"1500", "refresh"}}};
    for (const Case& flight : cases) {
        events.clear();
        CurrencyMoveSpawner& spawner = TakeSpawner();
        spawner.Init({-1, -2, 0}, flight.count, 100.5F, flight.delta, 150);
        spawner.SpawnCurrencyGoldEffect(coin, *counter, NoteValue(), flight.isGold);
        StepSeconds(3);
        EXPECT_EQ(events, flight.tenths);
        EXPECT_FALSE(spawner.Object().IsActiveSelf());
    }
    const std::vector<Coin*> coins = Scenes::FindComponents<Coin>(Search::IncludeInactive);
    // The four flights used ten coins in all, and three objects were enough because each flight
    // took back those of the one before.
    ASSERT_EQ(coins.size(), 3U);
    for (const Coin* landed : coins) {
        EXPECT_FALSE(landed->Object().IsActiveSelf());
        EXPECT_TRUE(IsNear(landed->Object().Position(), counter->Position()));
    }
}

TEST_F(FlyingTest, TheRefreshWaitsForCoinsThatTheLastOneOvertook)
{
    CurrencyMoveSpawner& spawner = TakeSpawner();
    spawner.Init({}, 2, 0, 10, 10);
    // The first coin sets out within the call, and slowly.
    spawner.baseMoveSpeedPerUnit = 0.5F;
    spawner.SpawnCurrencyEffect(coin, *counter, NoteValue());
    // A larger value means a slower flight, so the second coin lands long before the first. It
    // reports the full 10 as the last coin of the flight, the first one reports 5 afterwards, and
    // only then may the refresh come.
    spawner.baseMoveSpeedPerUnit = 0.01F;
    StepSeconds(6);
    EXPECT_EQ(events, (Events{"100", "50", "refresh"}));
}

TEST_F(FlyingTest, ABurstFliesToTheDestinationThatWasEnabledLast)
{
    auto& manager = Make<ItemMoveToDestinationSpawner>();
    manager.spawnerPrefab = RegisterSpawner<ItemMoveSpawner>();
    manager.contentHolder = manager.Object();
    manager.spawnItemInfos = {{SpawnItemType::Coin, coin, DestinationType::CoinPoint}};
    EXPECT_EQ(DestinationPoint::GetLastDestination(DestinationType::CoinPoint), nullptr);

    counter->Add<DestinationPoint>();
    const auto& other = Make<DestinationPoint>();
    // Switching the counter off and on enlists it again behind the other point, which makes it the
    // last and the other the first.
    counter->SetActive(false);
    counter->SetActive(true);
    EXPECT_EQ(DestinationPoint::GetFirstDestination(DestinationType::CoinPoint), &other.Object());

    // There is no entry for Star, so this call adds nothing to the three coins counted below.
    ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Star, {});
    ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Coin, {0, 0, 5});
    StepSeconds(0.3F);
    const std::vector<Coin*> coins = Scenes::FindComponents<Coin>();
    ASSERT_EQ(coins.size(), 3U);
    StepSeconds(3.2F);
    // The pointers still hold here because landed coins are switched off and kept; the searches
    // below see active objects only.
    EXPECT_TRUE(IsNear(coins.back()->Object().Position(), counter->Position()));
    EXPECT_EQ(Scenes::FindComponent<Coin>(), nullptr);
    EXPECT_EQ(Scenes::FindComponent<ItemMoveSpawner>(), nullptr);
    EXPECT_EQ(events, Events{});
}

} // namespace
} // namespace Testing
