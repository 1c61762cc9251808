/*
 * Keeps one running total per buff type. Removing a modifier adds its negative, so it must be
 * given the value that was added.
 */
#include "data/stats/TotalStatBuffInfo.h"

namespace Games::Scripts {
namespace {

// Must name the last enumerator, since the reset creates entries from 0 up to it and at() throws
// for a missing one.
constexpr StatBuffType LAST_BUFF_TYPE = StatBuffType::MoveSpeed;

} // namespace

void TotalStatBuffInfo::AddModifier(StatBuffType stat, float value)
{
    _cacheTotalStats.at(stat).value += value;
}

void TotalStatBuffInfo::RemoveModifier(StatBuffType stat, float value)
{
    AddModifier(stat, -value);
}

void TotalStatBuffInfo::ResetTotalStatBuffInfo()
{
    for (int number = 0; number <= static_cast<int>(LAST_BUFF_TYPE); ++number) {
        const auto type = static_cast<StatBuffType>(number);
        _cacheTotalStats[type] = {type, 0};
    }
}

} // namespace Games::Scripts
