// The counter of one wallet currency, with the items that fly into it. It does not follow the wallet: it reads its
// amount when it is shown and when `ForceValue` is sent, so that a reward can be counted in as its items land.
#pragma once

#include "data/records/CurrencyType.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UiGroup.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/signal/Subscriptions.h"
#include "ui/flying/CounterSignals.h"

namespace Games::Scripts::UI {

class CurrencyMoveSpawner;

class PlayerCurrencyView final : public Component {
public:
    static constexpr const StaticSignal<>& ForceValue = CounterSignals::ForceValue;

    CurrencyType Type() const { return type; }

    // One item flies in from that point of the world, and the counter then shows the stored amount.
    void OnCurrencySpawnEffect(CurrencyType t, Vector3 pos);
    void CurrencySpawnEffect(Vector3 pos);

    // Where the items of the next gain set out.
    void SetPosSpawnEffect(Vector3 pos, bool isWorld);
    // Plays the gain or the loss that leads to the new amount.
    void OnCurrencyChanged(CurrencyType t, float newValue);
    void AddCurrencyTest();
    void SpawnAddCurrencyEffect(int amount, float beginValue, float delta, float finalValue);
    void ShowCurrencyDecrease(float amount);

    void OnItemMoveCompleteFinalUpdate(float targetValue);
    void TextScaleEffect();
    void OnForceValue();

    CurrencyType type = CurrencyType::Gold;
    Handle<Label> playerCurrencyTxt;
    Handle<UiGroup> cg;
    // Whether a collected pickup sends an item here.
    bool useEffect = true;
    ObjectTemplate coinPrefab;
    Template<CurrencyMoveSpawner> spawnerPrefab;
    Handle<SceneObject> targetFly;
    Template<Label> textFlyPrefab;
    // Each gain or loss rewrites it.
    int valuePerItem = 5;
    int maxSpawnItem = 15;
    // The gains whose items are still flying.
    int numberAddCurrency = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    float StoredAmount() const;
    void ShowAmount(float amount) const;
    void ShowStoredAmount();
    CurrencyMoveSpawner& TakeSpawner() const;
    std::function<void(float)> ArrivalCallback();

    float _currentValue = 0;
    Vector3 _posSpawnEffect{0};
    bool _isWorld = false;
    Subscriptions _subscriptions;
};

} // namespace Games::Scripts::UI
