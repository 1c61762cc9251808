#include "ui/flying/CurrencyMoveSpawner.h"

#include "engine/tween/Tweens.h"
#include "foundation/pool/VelPool.h"
#include "ui/flying/CounterSignals.h"

namespace Games::Scripts::UI {
namespace {

constexpr float GOLD_FLIGHT_SCALE = 0.5F;

} // namespace

void CurrencyMoveSpawner::Init(Vector3 posSpawn, int spawnCount, float beginValue, float delta, float finalValue)
{
    Object().SetPosition(posSpawn);
    _spawnCount = spawnCount;
    _beginValue = beginValue;
    _finalValue = finalValue;
    _stepValue = std::floor(delta / static_cast<float>(std::max(spawnCount, 1)));
}

void CurrencyMoveSpawner::SpawnCurrencyEffect(ObjectTemplate prefab, const SceneObject& targetUI,
                                              OnArrive onArriveCallback)
{
    SpawnCurrencyGoldEffect(prefab, targetUI, std::move(onArriveCallback), false);
}

void CurrencyMoveSpawner::SpawnCurrencyGoldEffect(ObjectTemplate prefab, const SceneObject& targetUI,
                                                  OnArrive onArriveCallback, bool isWorld)
{
    StartRoutine(IESpawn({prefab, Vector3(XY(targetUI.Position()), 0), std::move(onArriveCallback), isWorld}));
}

Routine CurrencyMoveSpawner::IESpawn(Flight flight)
{
    _itemsInFlight = 0;
    for (int number = 1; number <= _spawnCount; ++number) {
        Launch(number, flight);
        co_await Seconds(timeBwSpawnItem);
    }
    // The last item may overtake one that scattered further, whose lower value would then stay on the counter.
    co_await Until([this] { return _itemsInFlight == 0; });
    co_await NextFrame();

    CounterSignals::ForceValue.Dispatch();
    VelPool::DeSpawn(*this);
}

void CurrencyMoveSpawner::Launch(int number, const Flight& flight)
{
    const Vector3 scatterPoint = flight.isGold ? Object().Position() : ScatterPoint();
    const float flightTime = Distance(XY(scatterPoint), XY(flight.destination)) * baseMoveSpeedPerUnit;
    SceneObject& item = TakeItem(flight.prefab);
    ++_itemsInFlight;

    const auto arrive = [this, &item, onArrive = flight.onArrive, value = ValueAfter(number, flight.isGold)] {
        --_itemsInFlight;
        if (onArrive) {
            onArrive(value);
        }
        VelPool::DeSpawn(item);
    };
    // The item lies under the spawner, so a sequence that ends with the item never outlives either.
    Sequence(item)
        .AppendInterval(timeBwSpawnItem * static_cast<float>(number))
        .Append(Tweens::Move(item, scatterPoint, timeMoveStep1).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(item, flight.isGold ? GOLD_FLIGHT_SCALE : 1, timeMoveStep1).SetEase(Ease::OutBack))
        .AppendInterval(timeDelayMove)
        .Append(Tweens::Move(item, flight.destination, flightTime).SetEase(Ease::InOutSine))
        .Join(Tweens::LocalRotate(item, Vector3(0), timeMoveStep1).SetEase(Ease::InBack))
        .Append(Tweens::Scale(item, flight.isGold ? 1.0F : 0.0F, timeMoveStep1).SetEase(Ease::OutBack))
        .Unscaled()
        .OnComplete(arrive);
}

float CurrencyMoveSpawner::ValueAfter(int number, bool isGold) const
{
    if (number == _spawnCount) {
        return _finalValue;
    }
    const float value = _beginValue + _stepValue * static_cast<float>(number);
    return isGold ? value : std::floor(value);
}

} // namespace Games::Scripts::UI
