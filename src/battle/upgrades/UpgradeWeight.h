// The kinds of upgrade card, and how likely each is to be drawn.
#pragma once

#include <vector>

namespace Games::Scripts::Core::Battle {

enum class UpgradeType { Side, Special, NewHero, Cooldown };

struct UpgradeWeight {
    UpgradeType type = UpgradeType::Side;
    float weight = 0;

    bool operator==(const UpgradeWeight&) const = default;
};

// Throws for an empty list.
const UpgradeWeight& GetWeightedRandom(const std::vector<UpgradeWeight>& list);

// The rates for a castle without a free slot: the chance of a new hero goes to the cooldown, if both are listed.
std::vector<UpgradeWeight> WithoutNewHeroes(std::vector<UpgradeWeight> rates);

} // namespace Games::Scripts::Core::Battle
