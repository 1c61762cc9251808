// The castle's levels with their prices and stats, from `content/data/castle.json`.
#pragma once

#include "data/Prelude.h"
#include "data/stats/BaseStat.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

struct CastleLevelData {
    int CastleLevel = 1;
    // The gold that reaches this level from the one below.
    float price = 0;
    // The stat that this level raises.
    CharacterStatType increaseType = CharacterStatType::Hp;
    // A loaded table always has both.
    std::vector<BaseStat> stats{{CharacterStatType::Hp, 500}, {CharacterStatType::HpRegen, 0}};

    int PriceToPay() const { return CeilToInt(price); }
    // The initial value of a stat, or 0 without it.
    float StatValue(CharacterStatType type) const;
    void Read(JsonObject& json);
};

class SOCastleData final : public ScriptableObjectSingleton<SOCastleData> {
public:
    // A level outside the table gets the nearest row. Null for an empty table, which a loaded one never is.
    const std::vector<BaseStat>* GetStatsByLevel(int level) const;

    // The player's castle level, brought within the table.
    int GetCurrentLevel() const;
    float GetCurrentLevelHp() const;
    bool HasEnoughCurrencyForCastleUpgrade() const;

    // Aids to authoring. A whole table grows by 50 hit points a level, a level added by itself by 100.
    void RegenerateLevels(int totalLevel);
    void AddNewLevel();

    void Read(JsonObject& json);

    // Level 1 first.
    std::vector<CastleLevelData> stats;

private:
    int ClampLevel(int level) const;
    const CastleLevelData* NearestRow(int level) const;
};

} // namespace Games::Scripts::SOData
