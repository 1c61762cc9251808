#include "soak/Census.h"

#include "data/settings/GameSettingsModel.h"
#include "data/signals/GameSignal.h"
#include "engine/application/Application.h"
#include "engine/canvas/Button.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/VelPoolers.h"
#include "soak/Trial.h"
#include "ui/flying/CounterSignals.h"

#include <fmt/ranges.h>

#include <span>

namespace Soak {
namespace {

using namespace Games::Scripts;

constexpr const char* POOLED = "free pooled objects";

template <class... Signals>
std::size_t ListenersOf(const Signals&... signals)
{
    return (signals.ListenerCount() + ...);
}

std::size_t CountListeners()
{
    using namespace GameSignal;
    using namespace GameSignal::Battle;
    using namespace GameSignal::UI;
    using namespace GameSignal::Upgrade;
    const auto& settings = GameSettingsModel::Instance();

    std::size_t count = ListenersOf(
        OnCurrencyChange, OnHeroCurrencyChange, OnChangeGameSate, OnHeroUnlock, OnBeginStartBattle, OnStartBattle,
        OnEndBattle, OnStartFight, OnNewWave, OnEndWave, OnCastleDead, OnCharacterDead, OnUpdateHealthCastle,
        OnHitCastle, OnRevive, CardBuff::OnBuffBaseCastle, SelectNewHero, OnDoneUpgrade, OnSelectingUpgrade,
        OnSideUpgrade, OnCooldownUpgrade, OnAddSpecial, OnExpChange, ShowCurrency, ShowHeroCurrency,
        Currency::CurrencySpawnEffect, Games::Scripts::UI::CounterSignals::ForceValue, Application::OnPause,
        settings.IsMusicOn.OnValueChange, settings.IsSoundOn.OnValueChange);
    for (const Button* button : Scenes::FindComponents<Button>(Search::IncludeInactive)) {
        count += button->onClick.ListenerCount();
    }
    return count;
}

// The free clones, and the holder that each pool has for them.
std::size_t CountPooled(const SceneObject& object, bool isFree = false)
{
    isFree = isFree || (!object.IsActiveSelf() && VelPoolers::Instance().GetKeyFromClone(object));
    std::size_t count = isFree || object.Name().ends_with(VelPoolers::SUFFIX) ? 1 : 0;
    for (const SceneObject& child : object.Children()) {
        count += CountPooled(child, isFree);
    }
    return count;
}

// A leak sets a new record again and again; a hero or a card that is unlocked late sets one now and then.
bool KeepsSettingRecords(std::span<const std::size_t> counts)
{
    const std::size_t half = counts.size() / 2;
    std::size_t record = std::ranges::max(counts.first(half));
    std::size_t recordCount = 0;
    for (const std::size_t count : counts.subspan(half)) {
        recordCount += count > record ? 1 : 0;
        record = std::max(record, count);
    }
    return recordCount > half / 3;
}

} // namespace

std::string Census::Take()
{
    std::size_t pooled = 0;
    for (SceneObject* root : Scenes::Roots()) {
        pooled += CountPooled(*root);
    }
    const std::map<std::string, std::size_t> counts{{"live objects", Scenes::ObjectCount() - pooled},
                                                    {POOLED, pooled},
                                                    {"tweens", Tweens::PlayingCount()},
                                                    {"routines", Routines::RunningCount()},
                                                    {"listeners", CountListeners()}};
    for (const auto& [name, count] : counts) {
        _counts[name].push_back(count);
    }
    return fmt::format("census: {}", counts);
}

void Census::RequireLevelledOff(Pools pools) const
{
    for (const auto& [name, counts] : _counts) {
        const bool mayGrow = name == POOLED && pools == Pools::MayGrow;
        Require(mayGrow || !KeepsSettingRecords(counts), "the {} do not level off: {}", name, counts);
    }
}

} // namespace Soak
