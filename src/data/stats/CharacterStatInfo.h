// The set of stats of an enemy or a weapon.
#pragma once

#include "data/stats/BaseStat.h"

namespace Games::Scripts {

struct CharacterStatInfo {
    std::vector<BaseStat> stats;

    std::vector<BaseStat>& Stats() { return stats; }
    const std::vector<BaseStat>& Stats() const { return stats; }
    CharacterStatInfo Clone() const { return *this; }
    std::vector<BaseStat> CloneBaseState() const { return stats; }

    // An aid to authoring: one stat of every type, each at 1.
    void GenerateDefaultStats()
    {
        stats.clear();
        for (const auto& member : MembersOf(CharacterStatType{})) {
            stats.push_back({member.value, 1});
        }
    }
};

} // namespace Games::Scripts
