#include "ui/flying/ItemMoveSpawner.h"

#include "engine/tween/Tweens.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::UI {
namespace {

// Long enough for the last item to arrive.
constexpr float LINGER_TIME = 3;

} // namespace

void ItemMoveSpawner::SpawnItems(ObjectTemplate prefab, DestinationType type)
{
    if (const SceneObject* destination = DestinationPoint::GetLastDestination(type)) {
        StartRoutine(IESpawn(prefab, destination->Position()));
    }
}

Routine ItemMoveSpawner::IESpawn(ObjectTemplate prefab, Vector3 destination)
{
    for (int i = 0; i < spawnCount; ++i) {
        Launch(prefab, destination);
        co_await Seconds(timeBwSpawnItem);
    }
    co_await Seconds(LINGER_TIME);
    VelPool::DeSpawn(*this);
}

void ItemMoveSpawner::Launch(ObjectTemplate prefab, Vector3 destination) const
{
    const Vector3 scatterPoint = ScatterPoint();
    const float flightTime = Distance(scatterPoint, destination) * baseMoveSpeedPerUnit;
    SceneObject& item = TakeItem(prefab);
    Sequence(item)
        .Append(Tweens::Move(item, scatterPoint, timeMoveStep1))
        .Join(Tweens::Scale(item, 1, timeMoveStep1))
        .AppendInterval(timeDelayMove)
        .Append(Tweens::Move(item, destination, flightTime).SetEase(Ease::Linear))
        .OnComplete([&item] { VelPool::DeSpawn(item); });
}

} // namespace Games::Scripts::UI
