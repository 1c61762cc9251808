/*
 * Draws a kind of upgrade by weight, and shifts the weights when no hero can be added.
 */
#include "battle/upgrades/UpgradeWeight.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Games::Scripts::Core::Battle {

const UpgradeWeight& GetWeightedRandom(const std::vector<UpgradeWeight>& list)
{
    float total = 0;
    for (const UpgradeWeight& entry : list) {
        total += entry.weight;
    }

    // With weights 5, 3 and 2 and a draw of 6, the first entry leaves 1 and the second goes below
    // 0, so the second is returned.
    float rest = Engine::Random::Range(0.0F, total);
    for (const UpgradeWeight& entry : list) {
        rest -= entry.weight;
        if (rest <= 0) {
            return entry;
        }
    }
    // Rounding can leave a trace over.
    return list.at(list.size() - 1);
}

std::vector<UpgradeWeight> WithoutNewHeroes(std::vector<UpgradeWeight> rates)
{
    const auto newHero = std::ranges::find(rates, UpgradeType::NewHero, &UpgradeWeight::type);
    const auto cooldown = std::ranges::find(rates, UpgradeType::Cooldown, &UpgradeWeight::type);
    if (newHero != rates.end() && cooldown != rates.end()) {
        // Weights 2 and 3 become 5, so the total and the other chances stay the same. This comes
        // before the erase, which can invalidate the iterator.
        cooldown->weight += newHero->weight;
        rates.erase(newHero);
    }
    return rates;
}

} // namespace Games::Scripts::Core::Battle
