/*
 * Brings the game to a comparable rest by opening the home pages, then counts its objects, free
 * pooled objects, tweens, routines and listeners. Take files each number under its name, together
 * with a Stage that describes what the game has to show. RequireLevelledOff hands each series to
 * KeepsRising, which compares only moments of equal stage. It therefore needs several calls of
 * Take on one Census before it can find anything.
 */
#include "soak/Census.h"

#include "data/heroes/SOHeroDiceData.h"
#include "data/records/PlayerModel.h"
#include "data/settings/GameSettingsModel.h"
#include "data/signals/GameSignal.h"
#include "engine/application/Application.h"
#include "engine/canvas/Button.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/VelPoolers.h"
#include "soak/Game.h"
#include "soak/Trial.h"
#include "ui/flying/CounterSignals.h"
#include "ui/views/UIBaseView.h"

#include <fmt/ranges.h>

#include <array>
#include <ranges>
#include <set>

namespace Soak {
namespace {

using namespace Games::Scripts;

// Take files the count under this key and RequireLevelledOff excuses it by the same one.
constexpr const char* POOLED = "free pooled objects";

// Needs at least one signal, as a fold over `+` has no value for none.
template <class... Signals>
std::size_t ListenersOf(const Signals&... signals)
{
    return (signals.ListenerCount() + ...);
}

// Only the signals listed here and the clicks of buttons are watched, so a leak on another signal
// goes unseen. Inactive buttons count too, or the sum would depend on the page that is open.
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
    // Everything below a free clone is free with it, even children that are active themselves: a
    // free clone with three descendants counts as 4. A holder counts as 1 but does not pass this
    // on, so a clone in use below it still counts as live.
    isFree = isFree || (!object.IsActiveSelf() && VelPoolers::Instance().GetKeyFromClone(object));
    std::size_t count = isFree || object.Name().ends_with(VelPoolers::SUFFIX) ? 1 : 0;
    for (const SceneObject& child : object.Children()) {
        count += CountPooled(child, isFree);
    }
    return count;
}

// The pages that the census shows before it counts, ending on the one that the game comes home to.
constexpr std::array HOME_PAGES{"Pages/Hero", "Pages/Skill", "Pages/Tower", "Pages/Fight"};
// Long enough for what a page plays on opening.
constexpr float SETTLING_SECONDS = 5;

void ShowHomePages(Game& game)
{
    for (const char* page : HOME_PAGES) {
        Require(Testing::Tap(game, page), "the census found no {} to tap", page);
        game.FinishTransition();
    }
    game.StepSeconds(SETTLING_SECONDS);
}

// A level matters only when it is the last: card 3 reads " 3" at every level before it and " 3*"
// from then on, so ordinary upgrades do not split the moments into more stages.
std::string DescribeCards(const std::vector<UpgradeData>& cards)
{
    std::string text;
    for (const UpgradeData& card : cards) {
        if (card.Unlocked) {
            // The page offers a card's next level until it has the last.
            text += fmt::format(" {}{}", card.UpgradeId, card.CurrentLevel >= HeroData::maxLevel ? "*" : "");
        }
    }
    return text;
}

Stage CurrentStage()
{
    // A set, so that the order in which views are found does not matter, and a second view of the
    // same type makes no new stage. Its objects then show as growth.
    std::set<std::string> views;
    for (const UI::UIBaseView* view : Scenes::FindComponents<UI::UIBaseView>(Search::IncludeInactive)) {
        views.insert(ShortTypeName(typeid(*view)));
    }
    Stage stage = fmt::format("views {}", views);
    // A locked hero enters the stage only when its UnlockPeace reaches the maximum; until then its
    // progress leaves the stage as it is.
    for (const HeroUpgradeData& hero : PlayerModel::HeroData().heroUpgrades) {
        if (hero.Unlocked) {
            stage += fmt::format("; hero {} sides{} skills{}", hero.HeroId, DescribeCards(hero.SideUpgrade),
                                 DescribeCards(hero.SkillUpgrade));
        } else if (hero.UnlockPeace >= SOHeroDiceData::Instance()->GetMaxUnlockPeace(hero.HeroId)) {
            stage += fmt::format("; hero {} ready", hero.HeroId);
        }
    }
    return stage;
}

} // namespace

// Counts of 10, 12, 12, 13, 13, 14 at one stage are judged from index 3: two rises in three like
// moments are more than 3 / 3 = 1, so they keep rising. Ending on 13 instead, there is one rise,
// and they pass. With fewer than three like moments the quotient is 0, and a single rise is
// enough.
bool KeepsRising(std::span<const Moment> moments)
{
    // In the earlier half, a pool may still be growing to its fullest moment.
    const std::size_t judgedFrom = moments.size() / 2;
    std::map<Stage, std::size_t> records;
    std::size_t likeMoments = 0;
    std::size_t rises = 0;
    for (std::size_t index = 0; index < moments.size(); ++index) {
        const auto& [stage, count] = moments[index];
        const auto [record, isFirst] = records.try_emplace(stage, count);
        // The first moment of a stage has no record to beat. Those of the earlier half only raise
        // the record that later ones are held to.
        if (!isFirst && index >= judgedFrom) {
            ++likeMoments;
            rises += count > record->second ? 1 : 0;
        }
        record->second = std::max(record->second, count);
    }
    return rises > likeMoments / 3;
}

std::string Census::Take(Game& game)
{
    ShowHomePages(game);
    // Read after the pages have been shown, because a view that they build on opening belongs to
    // the stage of this count.
    const Stage stage = CurrentStage();
    std::size_t pooled = 0;
    for (SceneObject* root : Scenes::Roots()) {
        pooled += CountPooled(*root);
    }
    // Pooled objects are taken out of the live ones, so that a pool allowed to grow does not
    // appear as a leak of live objects.
    const std::map<std::string, std::size_t> counts{{"live objects", Scenes::ObjectCount() - pooled},
                                                    {POOLED, pooled},
                                                    {"tweens", Tweens::PlayingCount()},
                                                    {"routines", Routines::RunningCount()},
                                                    {"listeners", CountListeners()}};
    for (const auto& [name, count] : counts) {
        _moments[name].push_back({stage, count});
    }
    return fmt::format("census: {}\n    at: {}", counts, stage);
}

void Census::RequireLevelledOff(Pools pools) const
{
    for (const auto& [name, moments] : _moments) {
        const bool mayGrow = name == POOLED && pools == Pools::MayGrow;
        Require(mayGrow || !KeepsRising(moments), "the {} do not level off: {}", name,
                moments | std::views::transform(&Moment::count));
    }
}

} // namespace Soak
