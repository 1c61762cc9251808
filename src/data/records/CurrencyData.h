// The saved record of the player's wallet and of each hero's own currency. It also serves as a plain bag of amounts,
// such as a reward: that is filled through its lists, since every operation that saves writes the player's key.
#pragma once

#include "data/records/BaseDataSave.h"
#include "data/records/CurrencyType.h"

namespace Games::Scripts::Model {

struct CurrencyEntry {
    CurrencyType Type = CurrencyType::Gold;
    int Amount = 0;

    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;
};

struct HeroCurrency {
    int HeroId = 0;
    int Amount = 0;

    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;
};

class CurrencyData final : public BaseDataSave<CurrencyData> {
public:
    // A missing entry is added, and stored with the next save. The reference is good until another is added.
    CurrencyEntry& GetCurrency(CurrencyType type);
    float GetAmount(CurrencyType type);
    // The same for a hero, except that adding the entry saves.
    HeroCurrency& GetHeroCurrency(int heroId);

    // These save and then signal the new total. Spending more than there is changes nothing and answers false.
    void Add(CurrencyType type, int value);
    bool Spend(CurrencyType type, int value);
    bool SpendHeroCurrency(int heroId, int value);

    // Adds every amount of another bag, with a signal for each.
    void AddAllCurrency(CurrencyData data);
    // Neither saves nor signals.
    void ClearCurrencies();

    void Read(JsonObject& json);
    void Write(JsonWriter& json) const;

    std::vector<CurrencyEntry> currencies;
    std::vector<HeroCurrency> HeroCurrencies;

private:
    void SetAmount(CurrencyType type, int amount);
};

} // namespace Games::Scripts::Model
