// The live stats of one character, which owns them.
#pragma once

#include "data/stats/BaseStat.h"

#include <vector>

namespace Games::Scripts::Core::Battle {

class BaseCharacterStats final {
public:
    // Each stat starts at its initial value.
    void Init(std::vector<BaseStat> stats);

    // The first stat of that type, or null.
    BaseStat* operator[](CharacterStatType type);
    const BaseStat* operator[](CharacterStatType type) const;

    // Its current value; 0 for a stat that the character does not have.
    float ValueOf(CharacterStatType type) const;

private:
    std::vector<BaseStat> _characterStats;
};

} // namespace Games::Scripts::Core::Battle
