// The running totals of the buffs that apply to every hero, which weapons add to their damage. A scene manager.
#pragma once

#include "foundation/singletons/MonoSingleton.h"

#include <map>

namespace Games::Scripts {

enum class StatBuffType {
    Damage,
    DamagePercent,
    AttackSpeed,
    ExtraGold,
    BaseHp,
    StartGold,
    Freeroll,
    BaseHpPercent,
    TrainHeadDamage,
    CritRate,
    CritDmg,
    PriceLuck,
    SpellLuck,
    Range,
    UnitHpPercent,
    MoveSpeed,
};

struct StatTypeValue {
    StatBuffType statType = StatBuffType::Damage;
    float value = 0;
};

class TotalStatBuffInfo final : public MonoSingleton<TotalStatBuffInfo> {
public:
    TotalStatBuffInfo() { ResetTotalStatBuffInfo(); }

    // Has an entry for every type.
    static const std::map<StatBuffType, StatTypeValue>& TotalStats() { return Instance()._cacheTotalStats; }

    // The totals stand ready from the start, so there is nothing to do.
    void Init() {}
    void AddModifier(StatBuffType stat, float value);
    void RemoveModifier(StatBuffType stat, float value);
    void ResetTotalStatBuffInfo();

private:
    std::map<StatBuffType, StatTypeValue> _cacheTotalStats;
};

} // namespace Games::Scripts
