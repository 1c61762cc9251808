// Flies coins into a counter one after another, and reports the running value at each arrival. It comes from the pool,
// and when the last coin is in it has the counters refreshed and goes back. The coins ignore the time scale.
#pragma once

#include "ui/flying/BurstSpawner.h"

namespace Games::Scripts::UI {

class CurrencyMoveSpawner final : public BurstSpawner {
public:
    // May be empty.
    using OnArrive = std::function<void(float)>;

    void Init(Vector3 posSpawn, int spawnCount, float beginValue, float delta, float finalValue);

    // The target's position is read once, now.
    void SpawnCurrencyEffect(ObjectTemplate prefab, const SceneObject& targetUI, OnArrive onArriveCallback = {});
    // With `isWorld` the coins do not scatter, and they set out small.
    void SpawnCurrencyGoldEffect(ObjectTemplate prefab, const SceneObject& targetUI, OnArrive onArriveCallback,
                                 bool isWorld);

private:
    struct Flight {
        ObjectTemplate prefab;
        Vector3 destination;
        OnArrive onArrive;
        bool isGold;
    };

    Routine IESpawn(Flight flight);
    // Items count from 1.
    void Launch(int number, const Flight& flight);
    float ValueAfter(int number, bool isGold) const;

    float _stepValue = 0;
    float _beginValue = 0;
    float _finalValue = 0;
    int _spawnCount = 0;
    int _itemsInFlight = 0;
};

} // namespace Games::Scripts::UI
