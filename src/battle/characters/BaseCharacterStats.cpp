/*
 * Takes over a list of stats and finds them by type, in place, so a change through the returned
 * pointer changes the character's own stat.
 */
#include "battle/characters/BaseCharacterStats.h"

#include "foundation/helpers/FindBy.h"

#include <utility>

namespace Games::Scripts::Core::Battle {

void BaseCharacterStats::Init(std::vector<BaseStat> stats)
{
    // Replaces the old list, so pointers handed out earlier must not be used after this.
    _characterStats = std::move(stats);
    for (BaseStat& stat : _characterStats) {
        stat.Init();
    }
}

BaseStat* BaseCharacterStats::operator[](CharacterStatType type)
{
    return FindBy(_characterStats, &BaseStat::statType, type);
}

const BaseStat* BaseCharacterStats::operator[](CharacterStatType type) const
{
    return FindBy(_characterStats, &BaseStat::statType, type);
}

float BaseCharacterStats::ValueOf(CharacterStatType type) const
{
    const BaseStat* stat = (*this)[type];
    return stat != nullptr ? stat->currentValue : 0;
}

} // namespace Games::Scripts::Core::Battle
