/*
 * Reads authored stats from JSON within bounds that depend on the stat's type, and changes a
 * stat's initial and current values together.
 */
#include "data/stats/BaseStat.h"

#include <algorithm>

namespace Games::Scripts {
namespace {

Bounds BoundsOf(CharacterStatType type)
{
    constexpr double SLOWEST = 0.01;
    constexpr double MOST_EXPERIENCE = 10000;
    switch (type) {
    case CharacterStatType::Hp: return AtLeast(1);
    // An enemy that never arrives or never strikes would keep a battle from ending.
    case CharacterStatType::AttackSpeed:
    case CharacterStatType::MoveSpeed: return AtLeast(SLOWEST);
    // More would bury the battle under level-ups.
    case CharacterStatType::Exp: return Between(0, MOST_EXPERIENCE);
    default: return AtLeast(0);
    }
}

} // namespace

// With 100 initial and 40 current, adding 10 gives 110 and 50, so the gap between them stays the
// same.
void BaseStat::AdditionStat(float value)
{
    initValue += value;
    currentValue += value;
}

void BaseStat::SubtractionStat(float value)
{
    AdditionStat(-value);
}

// Scaling keeps the proportion instead: 100 and 40 times 1.5 become 150 and 60.
void BaseStat::MultiplicationStat(float value)
{
    initValue *= value;
    currentValue *= value;
}

void BaseStat::DivisionStat(float value)
{
    initValue /= value;
    currentValue /= value;
}

std::vector<BaseStat> ReadStats(const JsonValue& json, const std::vector<CharacterStatType>& required)
{
    JsonObject fields(json);
    std::vector<BaseStat> stats;
    // Walking the enum's members gives the list their order, whatever the order in the JSON. An
    // optional stat that is absent gets no entry.
    for (const auto& [name, type] : MembersOf(CharacterStatType{})) {
        const bool isRequired = std::ranges::find(required, type) != required.end();
        if (const std::optional<JsonValue> value = isRequired ? fields.Get(name) : fields.Find(name)) {
            // Only the initial value is filled in; the current one stays 0 until Init copies it.
            stats.push_back({type, value->AsFloat(BoundsOf(type))});
        }
    }
    fields.RejectUnknownFields();
    return stats;
}

} // namespace Games::Scripts
