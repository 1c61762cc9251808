/*
 * Keeps two lists of amounts, one by currency type and one by hero, whose entries are made when
 * first asked for. Changes to the wallet pass through `SetAmount`, which stores the record and
 * then signals; hero amounts are changed in place by the methods that own the change. Sums
 * saturate instead of wrapping.
 */
#include "data/records/CurrencyData.h"

#include "data/signals/GameSignal.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/helpers/Saturate.h"

namespace Games::Scripts::Model {

void CurrencyEntry::Read(JsonObject& json)
{
    int number = static_cast<int>(Type);
    json.Read("Type", number);
    // The number is cast without a look at the enum's members, so an entry with a number outside
    // them stays in the record.
    Type = static_cast<CurrencyType>(number);
    json.Read("Amount", Amount, AtLeast(0));
}

void CurrencyEntry::Write(JsonWriter& json) const
{
    json.Write("Type", Type);
    json.Write("Amount", Amount);
}

void HeroCurrency::Read(JsonObject& json)
{
    json.Read("HeroId", HeroId);
    json.Read("Amount", Amount, AtLeast(0));
}

void HeroCurrency::Write(JsonWriter& json) const
{
    json.Write("HeroId", HeroId);
    json.Write("Amount", Amount);
}

CurrencyEntry& CurrencyData::GetCurrency(CurrencyType type)
{
    CurrencyEntry* entry = FindBy(currencies, &CurrencyEntry::Type, type);
    // Appending can move the entries, which ends the life of references taken earlier.
    return entry != nullptr ? *entry : currencies.emplace_back(type);
}

float CurrencyData::GetAmount(CurrencyType type)
{
    return static_cast<float>(GetCurrency(type).Amount);
}

HeroCurrency& CurrencyData::GetHeroCurrency(int heroId)
{
    if (HeroCurrency* entry = FindBy(HeroCurrencies, &HeroCurrency::HeroId, heroId)) {
        return *entry;
    }
    HeroCurrencies.emplace_back(heroId);
    Save();
    // The reference is taken after the append, and `Save` leaves the list as it is.
    return HeroCurrencies.back();
}

void CurrencyData::Add(CurrencyType type, int value)
{
    SetAmount(type, SaturatingAdd(GetCurrency(type).Amount, value));
}

bool CurrencyData::Spend(CurrencyType type, int value)
{
    const int amount = GetCurrency(type).Amount;
    // Exactly enough is enough: with 30, a price of 30 leaves 0, and a price of 31 is refused
    // before anything changes.
    if (amount < value) {
        return false;
    }
    SetAmount(type, SaturatingSubtract(amount, value));
    return true;
}

bool CurrencyData::SpendHeroCurrency(int heroId, int value)
{
    int& amount = GetHeroCurrency(heroId).Amount;
    if (amount < value) {
        return false;
    }
    amount = SaturatingSubtract(amount, value);
    Save();
    // The total is passed by value, and the reference is not used after the signal, since a
    // listener may add an entry and so move the list.
    GameSignal::OnHeroCurrencyChange.Dispatch(heroId, static_cast<float>(amount));
    return true;
}

// The bag is a copy because listeners may change the one it was made from.
void CurrencyData::AddAllCurrency(CurrencyData data)
{
    for (const CurrencyEntry& entry : data.currencies) {
        Add(entry.Type, entry.Amount);
    }
    for (const HeroCurrency& entry : data.HeroCurrencies) {
        // The entry is looked up anew on each pass, because a missing hero is appended and a
        // listener may change the list. These amounts are stored by the one `Save` after the loop,
        // whereas `Add` saves for each wallet entry.
        int& amount = GetHeroCurrency(entry.HeroId).Amount;
        amount = SaturatingAdd(amount, entry.Amount);
        GameSignal::OnHeroCurrencyChange.Dispatch(entry.HeroId, static_cast<float>(amount));
    }
    Save();
}

void CurrencyData::ClearCurrencies()
{
    currencies.clear();
    HeroCurrencies.clear();
}

void CurrencyData::Read(JsonObject& json)
{
    json.Read("currencies", currencies);
    json.Read("HeroCurrencies", HeroCurrencies);
}

void CurrencyData::Write(JsonWriter& json) const
{
    json.Write("currencies", currencies);
    json.Write("HeroCurrencies", HeroCurrencies);
}

void CurrencyData::SetAmount(CurrencyType type, int amount)
{
    // The order matters to listeners: when the signal arrives, both the record and the store
    // already hold the new total.
    GetCurrency(type).Amount = amount;
    Save();
    GameSignal::OnCurrencyChange.Dispatch(type, static_cast<float>(amount));
}

} // namespace Games::Scripts::Model
