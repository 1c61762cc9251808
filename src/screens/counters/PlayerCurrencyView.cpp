/*
 * Shows a wallet amount and plays the way to a new one. A gain becomes items sent out by a pooled
 * spawner, whose callback writes the values it hands over; a loss sends up a red text and shows
 * the stored amount at once. `_currentValue` is the base from which the next change is measured.
 */
#include "screens/counters/PlayerCurrencyView.h"

#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "engine/canvas/CanvasTweens.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/pool/VelPool.h"
#include "ui/flying/CurrencyMoveSpawner.h"

namespace Games::Scripts::UI {
namespace {

constexpr float TEST_GAIN = 50;

constexpr Vector3 PUNCH{0.15F};
constexpr float PUNCH_TIME = 0.2F;

constexpr Color DECREASE_COLOR{1, 0, 0, 1};
// In world units.
constexpr float DECREASE_RISE = 1;
constexpr float DECREASE_TIME = 3;

} // namespace

void PlayerCurrencyView::WhenEnabled()
{
    ShowStoredAmount();
    _subscriptions.Add(GameSignal::Currency::CurrencySpawnEffect, this, &PlayerCurrencyView::OnCurrencySpawnEffect);
    _subscriptions.Add(ForceValue, this, &PlayerCurrencyView::OnForceValue);
}

void PlayerCurrencyView::WhenDisabled()
{
    _subscriptions.RemoveAll();
}

void PlayerCurrencyView::OnForceValue()
{
    // With two gains under way, the first signal leaves 1 and changes nothing, and the second
    // shows the stored amount. With none under way, as after a plain purchase, it is shown at
    // once.
    if (--numberAddCurrency <= 0) {
        ShowStoredAmount();
    }
}

void PlayerCurrencyView::OnCurrencySpawnEffect(CurrencyType t, Vector3 pos)
{
    if (useEffect && t == type) {
        CurrencySpawnEffect(pos);
    }
}

void PlayerCurrencyView::CurrencySpawnEffect(Vector3 pos)
{
    CurrencyMoveSpawner& spawner = TakeSpawner();
    spawner.Init(pos, 1, 0, 1, StoredAmount());
    spawner.SpawnCurrencyEffect(coinPrefab, *targetFly, ArrivalCallback());
}

void PlayerCurrencyView::SetPosSpawnEffect(Vector3 pos, bool isWorld)
{
    _posSpawnEffect = pos;
    _isWorld = isWorld;
}

void PlayerCurrencyView::OnCurrencyChanged(CurrencyType t, float newValue)
{
    if (t != type) {
        return;
    }
    // The last value per item sets the number of items, which then sets the new value. With 5 per
    // item, a gain of 100 asks for 20 items, is held to 15, and leaves a value of 7. A loss gives
    // a negative count: -12 / 5 rounds up to -2, and the value becomes 6.
    const float delta = newValue - _currentValue;
    // A gain of a fraction leaves a value of 0 for each item.
    const int count = std::min(CeilToInt(delta / static_cast<float>(std::max(valuePerItem, 1))), maxSpawnItem);
    // No change, or a loss smaller than one item's value, gives 0 items: -3 / 5 rounds up to 0.
    // The division would then fail, so the old value stays.
    if (count != 0) {
        valuePerItem = RoundToInt(delta / static_cast<float>(count));
    }

    if (delta > 0) {
        ++numberAddCurrency;
        SpawnAddCurrencyEffect(count, _currentValue, delta, newValue);
    } else if (delta < 0) {
        ShowCurrencyDecrease(-delta);
    }
    // Moves on at once, though the items are still flying, so that a second gain is measured from
    // the end of the first.
    _currentValue = newValue;
}

void PlayerCurrencyView::AddCurrencyTest()
{
    OnCurrencyChanged(type, _currentValue + TEST_GAIN);
}

void PlayerCurrencyView::SpawnAddCurrencyEffect(int amount, float beginValue, float delta, float finalValue)
{
    CurrencyMoveSpawner& spawner = TakeSpawner();
    spawner.Init(_posSpawnEffect, amount, beginValue, delta, finalValue);
    if (type == CurrencyType::Gold) {
        spawner.SpawnCurrencyGoldEffect(coinPrefab, *targetFly, ArrivalCallback(), _isWorld);
    } else {
        spawner.SpawnCurrencyEffect(coinPrefab, *targetFly, ArrivalCallback());
    }
}

void PlayerCurrencyView::ShowCurrencyDecrease(float amount)
{
    TextScaleEffect();

    const Vector3 start = playerCurrencyTxt->Object().Position();
    Label& label = VelPool::Spawn(textFlyPrefab, start, Quaternion(), &Object());
    label.SetText("-" + GameExtension::FormatMoneyK(amount));
    // This also restores the alpha, which the fade has brought to 0 on a label that comes back
    // from the pool.
    label.color = DECREASE_COLOR;
    Tweens::MoveY(label.Object(), start.y + DECREASE_RISE, DECREASE_TIME);
    // The fade lasts as long as the rise, so the label goes back to the pool when both are done.
    Tweens::Fade(label, 0, DECREASE_TIME).OnComplete([&label] { VelPool::DeSpawn(label); });

    ShowAmount(StoredAmount());
}

void PlayerCurrencyView::OnItemMoveCompleteFinalUpdate(float targetValue)
{
    TextScaleEffect();
    ShowAmount(targetValue);
}

void PlayerCurrencyView::TextScaleEffect()
{
    SceneObject& text = playerCurrencyTxt->Object();
    Tweens::KillAll(text);
    // A punch cut short leaves the text at an odd size, from which the next one would start.
    text.SetLocalScale(1);
    Tweens::PunchScale(text, PUNCH, PUNCH_TIME);
}

float PlayerCurrencyView::StoredAmount() const
{
    return PlayerModel::CurrencyData().GetAmount(type);
}

void PlayerCurrencyView::ShowAmount(float amount) const
{
    playerCurrencyTxt->SetText(GameExtension::FormatMoneyK(amount));
}

void PlayerCurrencyView::ShowStoredAmount()
{
    _currentValue = StoredAmount();
    ShowAmount(_currentValue);
}

// Under the root, the items are drawn over everything and fly on when the counter is hidden.
CurrencyMoveSpawner& PlayerCurrencyView::TakeSpawner() const
{
    return VelPool::Spawn(spawnerPrefab, &Object().Root());
}

std::function<void(float)> PlayerCurrencyView::ArrivalCallback()
{
    // The items can outlast the counter, so the callback holds a handle and does nothing once the
    // counter is gone.
    return [view = Handle<PlayerCurrencyView>(this)](float value) {
        if (view) {
            view->OnItemMoveCompleteFinalUpdate(value);
        }
    };
}

} // namespace Games::Scripts::UI
