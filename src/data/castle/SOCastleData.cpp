/*
 * Answers the price and stats of a castle level, tells whether the player can pay for the next
 * one, and builds levels for authoring. Lookups bring the level within the table through
 * NearestRow and rely on row n - 1 holding level n, which Read checks. RegenerateLevels and
 * AddNewLevel both derive a new row from the last one through LevelAfter and differ in the hit
 * points gained.
 */
#include "data/castle/SOCastleData.h"

#include "data/json/ListFields.h"
#include "data/records/PlayerModel.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {
namespace {

using enum CharacterStatType;

constexpr float FIRST_PRICE = 10;
constexpr float PRICE_GROWTH = 1.2F;
// Each level divisible by this raises regeneration instead of hit points.
constexpr int REGENERATION_EVERY = 5;
constexpr float HP_PER_GENERATED_LEVEL = 50;
constexpr float HP_PER_ADDED_LEVEL = 100;

// A generated table goes from 500 hit points at level 1 to 650 at level 4; level 5 keeps 650 and
// gains 1 regeneration, and level 6 has 700. Prices grow by a fifth and are rounded up, so 12 is
// followed by 15. A last price of 0 is followed by the first price.
CastleLevelData LevelAfter(const CastleLevelData& last, float hpGain)
{
    const int level = last.CastleLevel + 1;
    const bool raisesRegeneration = level % REGENERATION_EVERY == 0;
    return {
        .CastleLevel = level,
        .price = last.price > 0 ? std::ceil(last.price * PRICE_GROWTH) : FIRST_PRICE,
        .increaseType = raisesRegeneration ? HpRegen : Hp,
        .stats = {{Hp, last.StatValue(Hp) + (raisesRegeneration ? 0 : hpGain)},
                  {HpRegen, last.StatValue(HpRegen) + (raisesRegeneration ? 1.0F : 0)}},
    };
}

} // namespace

float CastleLevelData::StatValue(CharacterStatType type) const
{
    const BaseStat* stat = FindBy(stats, &BaseStat::statType, type);
    return stat != nullptr ? stat->initValue : 0;
}

void CastleLevelData::Read(JsonObject& json)
{
    json.Read("CastleLevel", CastleLevel);
    json.Read("price", price, AtLeast(0));
    json.Read("increaseType", increaseType);
    // The enum has other stats too, but a castle level can raise only these two.
    if (increaseType != Hp && increaseType != HpRegen) {
        json.Get("increaseType").FailExpecting("one of Hp, HpRegen");
    }
    stats = ReadStats(json.Get("stats"), {Hp, HpRegen});
}

const std::vector<BaseStat>* SOCastleData::GetStatsByLevel(int level) const
{
    const CastleLevelData* row = NearestRow(level);
    return row != nullptr ? &row->stats : nullptr;
}

int SOCastleData::GetCurrentLevel() const
{
    return ClampLevel(PlayerModel::CastleData().CurrentLevel);
}

float SOCastleData::GetCurrentLevelHp() const
{
    const CastleLevelData* row = NearestRow(PlayerModel::CastleData().CurrentLevel);
    return row != nullptr ? row->StatValue(Hp) : 0;
}

bool SOCastleData::HasEnoughCurrencyForCastleUpgrade() const
{
    // The current level serves as the index of the next one: at level 3, index 3 is the row of
    // level 4. At the last level the index equals the size, so the answer is false.
    const auto nextRow = static_cast<std::size_t>(PlayerModel::CastleData().CurrentLevel);
    return nextRow < stats.size()
           && PlayerModel::CurrencyData().GetCurrency(CurrencyType::Gold).Amount >= stats[nextRow].PriceToPay();
}

// Discards the existing rows and starts from a default one: level 1, price 0, 500 hit points. A
// total of 0 or less leaves the table as it was.
void SOCastleData::RegenerateLevels(int totalLevel)
{
    if (totalLevel <= 0) {
        return;
    }
    stats.assign(1, {});
    while (std::ssize(stats) < totalLevel) {
        stats.push_back(LevelAfter(stats.back(), HP_PER_GENERATED_LEVEL));
    }
}

void SOCastleData::AddNewLevel()
{
    if (stats.empty()) {
        stats.push_back({.price = FIRST_PRICE});
        return;
    }
    if (stats.back().price <= 0) {
        // Changes the existing last row as well, so that the new row's price grows from the first
        // price instead of repeating it.
        stats.back().price = FIRST_PRICE;
    }
    stats.push_back(LevelAfter(stats.back(), HP_PER_ADDED_LEVEL));
}

void SOCastleData::Read(JsonObject& json)
{
    RequireEntries(json, "stats", stats);
    RequireNumberedFromOne(json, "stats", stats, &CastleLevelData::CastleLevel);
}

// For an empty table a positive level gives 0, which is no valid level; NearestRow therefore tests
// for that first.
int SOCastleData::ClampLevel(int level) const
{
    return level <= 0 ? 1 : std::min(level, static_cast<int>(stats.size()));
}

const CastleLevelData* SOCastleData::NearestRow(int level) const
{
    return stats.empty() ? nullptr : &stats[static_cast<std::size_t>(ClampLevel(level)) - 1];
}

} // namespace Games::Scripts::SOData
