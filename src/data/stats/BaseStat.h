// One figure of the castle, an enemy or a weapon. Tables hold the authored ones; the battle works on copies.
#pragma once

#include "data/stats/CharacterStatType.h"

namespace Games::Scripts {

struct BaseStat {
    CharacterStatType statType = CharacterStatType::Hp;
    // The authored value, which for hit points is the maximum.
    float initValue = 0;
    float currentValue = 0;

    void Init() { currentValue = initValue; }
    BaseStat Clone() const { return *this; }

    // Each changes both values.
    void AdditionStat(float value);
    void SubtractionStat(float value);
    void MultiplicationStat(float value);
    void DivisionStat(float value);

    bool operator==(const BaseStat&) const = default;
};

// A list of stats is authored as one object of initial values: {"Hp": 500, "HpRegen": 1}. Those in `required` must be
// given.
std::vector<BaseStat> ReadStats(const JsonValue& json, const std::vector<CharacterStatType>& required = {});

} // namespace Games::Scripts
