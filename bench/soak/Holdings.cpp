/*
 * Boils the player's four records down to a sparse map from item to number, whether they come from
 * the running game or from its store. Both sources pass through Flatten, so the results can be
 * compared directly. The map leaves out whatever stands at its first value; Set keeps it so, and
 * the lookup, the comparison and the list of changes depend on it.
 */
#include "soak/Holdings.h"

#include "data/records/PlayerModel.h"
#include "foundation/helpers/Saturate.h"

#include <fmt/core.h>

#include <ranges>

namespace Soak {
namespace {

using namespace Games::Scripts;

// In the order of Asset, whose values index it in DescribeChangesTo; a new asset needs its name at
// the same place.
constexpr std::array ASSET_NAMES{"level",  "castle level", "currency", "tokens",     "pieces", "hero",
                                 "weapon", "weapon level", "side",     "side level", "skill",  "skill level"};

int FirstValueOf(Item item)
{
    using enum Asset;
    const bool isLevel = item.asset == WeaponLevel || item.asset == SideLevel || item.asset == SkillLevel;
    return isLevel || (item.asset == Weapon && item.id == LIGHT_WEAPON) ? 1 : 0;
}

// The lists are walked backwards: of two entries with one id, the game reads the first.
Holdings Flatten(const PlayerProgressData& progress, const CastleData& castle, const CurrencyData& wallet,
                 const HeroData& heroes)
{
    Holdings holdings;
    holdings.Set({Asset::Level}, progress.CurrentLevel);
    holdings.Set({Asset::CastleLevel}, castle.CurrentLevel);
    for (const CurrencyEntry& entry : wallet.currencies | std::views::reverse) {
        holdings.Set(Item::Of(entry.Type), entry.Amount);
    }
    for (const HeroCurrency& entry : wallet.HeroCurrencies | std::views::reverse) {
        holdings.Set({Asset::Tokens, entry.HeroId}, entry.Amount);
    }
    for (const HeroUpgradeData& hero : heroes.heroUpgrades) {
        // Only the first entry of a hero counts. Walking these backwards would not do, since cards
        // listed only in a later entry would stay in the result.
        const auto first = std::ranges::find(heroes.heroUpgrades, hero.HeroId, &HeroUpgradeData::HeroId);
        if (&*first != &hero) {
            continue;
        }
        const auto setAll = [&](const std::vector<UpgradeData>& upgrades, Asset unlocked, Asset level) {
            for (const UpgradeData& upgrade : upgrades | std::views::reverse) {
                holdings.Set({unlocked, hero.HeroId, upgrade.UpgradeId}, upgrade.Unlocked ? 1 : 0);
                holdings.Set({level, hero.HeroId, upgrade.UpgradeId}, upgrade.CurrentLevel);
            }
        };
        holdings.Set({Asset::Hero, hero.HeroId}, hero.Unlocked ? 1 : 0);
        holdings.Set({Asset::Pieces, hero.HeroId}, hero.UnlockPeace);
        setAll(hero.WeaponUpgrade, Asset::Weapon, Asset::WeaponLevel);
        setAll(hero.SideUpgrade, Asset::Side, Asset::SideLevel);
        setAll(hero.SkillUpgrade, Asset::Skill, Asset::SkillLevel);
    }
    return holdings;
}

} // namespace

Holdings Holdings::InMemory()
{
    return Flatten(PlayerModel::ProgressData(), PlayerModel::CastleData(), PlayerModel::CurrencyData(),
                   PlayerModel::HeroData());
}

Holdings Holdings::InStore()
{
    return Flatten(PlayerProgressData::Create(), CastleData::Create(), CurrencyData::Create(), HeroData::Create());
}

int Holdings::operator[](Item item) const
{
    const auto found = _values.find(item);
    return found != _values.end() ? found->second : FirstValueOf(item);
}

void Holdings::Set(Item item, int value)
{
    // Equal holdings must have equal maps, as the defaulted comparison needs. In Flatten, a skill
    // listed at level 1 and again at level 3 is first set to 3, then erased, and reads as 1.
    if (value == FirstValueOf(item)) {
        _values.erase(item);
    } else {
        _values[item] = value;
    }
}

void Holdings::Add(Item item, std::int64_t amount)
{
    // The sum is made in 64 bits, so adding to a full int does not overflow before Saturate sees
    // it.
    Set(item, Saturate((*this)[item] + amount));
}

std::map<Item, int> Holdings::ChangesTo(const Holdings& later) const
{
    std::map<Item, int> changes;
    // Both maps are walked, because an item at its first value is missing from one: a skill level
    // that falls from 3 to 1 is found only on the earlier side.
    for (const Holdings* side : {this, &later}) {
        for (const Item item : side->_values | std::views::keys) {
            if ((*this)[item] != later[item]) {
                changes[item] = later[item];
            }
        }
    }
    return changes;
}

std::string Holdings::DescribeChangesTo(const Holdings& later) const
{
    std::string text;
    for (const auto& [item, value] : ChangesTo(later)) {
        text += fmt::format("[{} {}/{}: {} to {}]", ASSET_NAMES.at(static_cast<std::size_t>(item.asset)), item.heroId,
                            item.id, (*this)[item], value);
    }
    return text;
}

} // namespace Soak
