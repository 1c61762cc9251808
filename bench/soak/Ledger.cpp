/*
 * Explains changes in the records from the game's own price and reward tables. CheckFrame compares
 * the records in memory with the balance it last accepted, tries the explanations in turn and
 * fails the trial when none fits the whole difference. A claim runs from OpenClaim through the
 * grant, and perhaps a double and a card, to CloseClaim; _due tells which reward may come next.
 * The Book methods judge a change and advance the claim, while CheckFrame moves the balance.
 */
#include "soak/Ledger.h"

#include "data/castle/SOCastleData.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/records/PlayerModel.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/helpers/FindBy.h"
#include "soak/Saves.h"

namespace Soak {
namespace {

using namespace Games::Scripts;

constexpr float FULL_TOKENS = 40;
constexpr int PIECES_FOR_A_WIN = 2;

struct Offer {
    const char* name;
    Item paidIn;
    int price;
};

// What it costs to raise the item by one from that value, if that is for sale.
std::optional<Offer> OfferFor(Item item, int value)
{
    const SOHeroUpgradeData& cards = *SOHeroUpgradeData::Instance();
    // Called only in the weapon cases, as for other assets the id is not a weapon's.
    const auto weapon = [item] { return SOHeroDiceData::Instance()->GetWeaponDataByID(item.heroId, item.id); };
    const auto cardLevel = [](int price) {
        return Offer{"bought: card levels", Item::Of(CurrencyType::SkillBottle), price};
    };
    const Item tokens{Asset::Tokens, item.heroId};

    switch (item.asset) {
    case Asset::CastleLevel:
        // The row at the present level holds the price of the next: going from 3 to 4 costs what
        // row 3 says.
        return Offer{"bought: castle levels", Item::Of(CurrencyType::Gold),
                     SOCastleData::Instance()->stats.at(static_cast<std::size_t>(value)).PriceToPay()};
    case Asset::Weapon: return Offer{"bought: weapons", tokens, weapon()->unlockPrice};
    case Asset::WeaponLevel:
        return Offer{"bought: weapon levels", tokens, CeilToInt(weapon()->GetCostUpgradeByLevel(value))};
    case Asset::SideLevel:
        return cardLevel(
            FindBy(cards.FindSideUpgrades(item.heroId)->sideData, &SOSideData::id, item.id)->GetPrice(value));
    case Asset::SkillLevel: return cardLevel(cards.GetSkillById(item.heroId, item.id)->GetPrice(value));
    // Not for sale, which ends the loop in BookPurchases. Heroes are unlocked there by their
    // pieces, and cards in BookCard.
    default: return std::nullopt;
    }
}

void AddPieces(Holdings& holdings)
{
    // Only the first hero in the table that is available, locked and short of pieces gains, and
    // never beyond its need: with 9 of 10 it gets 1, not 2.
    for (const HeroDice& hero : SOHeroDiceData::Instance()->heroDices) {
        const Item pieces{Asset::Pieces, hero.id};
        if (hero.available && holdings[{Asset::Hero, hero.id}] == 0 && holdings[pieces] < hero.peaceRequired) {
            holdings.Add(pieces, std::min(PIECES_FOR_A_WIN, hero.peaceRequired - holdings[pieces]));
            return;
        }
    }
}

void RequireNoDebt()
{
    // Read from the records themselves, since Holdings would hide a second entry of the same
    // currency.
    for (const CurrencyEntry& entry : PlayerModel::CurrencyData().currencies) {
        Require(entry.Amount >= 0, "currency {} is at {}", static_cast<int>(entry.Type), entry.Amount);
    }
    for (const HeroCurrency& entry : PlayerModel::CurrencyData().HeroCurrencies) {
        Require(entry.Amount >= 0, "the tokens of hero {} are at {}", entry.HeroId, entry.Amount);
    }
}

} // namespace

Ledger::Ledger(Tally& tally) : _tally(tally), _balance(Holdings::InMemory()) {}

void Ledger::OpenClaim(Claim claim)
{
    // The full reward is kept as a pointer, so it must stay alive until the claim is closed.
    _claim = std::move(claim);
    _due = Due::Grant;
    _isDoubleTapped = false;
}

void Ledger::CloseClaim()
{
    // A reward leaves no trace when it is nothing, or when the wallet is full.
    const bool isInvisible = _due == Due::Grant && BookReward(_balance);
    // Where no grant was seen, BookReward has been asked whether a right reward would leave the
    // balance as it is. A yes has already moved _due on to Double and may have made a card due, so
    // both are cleared below.
    Require(_due != Due::Grant || isInvisible, "the player came home without the battle's reward");
    _due = Due::Nothing;
    _isCardDue = false;
}

void Ledger::CheckFrame()
{
    RequireNoDebt();

    std::string stored;
    for (const char* key : RECORD_KEYS) {
        stored += KeyValueStore::GetString(key);
    }
    // Keeps the new text and compares it with the old in one step. While the store stays the same,
    // the rest is skipped.
    if (std::exchange(_storedRecords, stored) == stored) {
        return;
    }
    const Holdings now = Holdings::InMemory();
    // The order matters: BookCard reads the first change, so equality must be ruled out before it.
    // Each explanation must cover the whole frame, so a reward and a purchase in one frame would
    // not pass.
    const bool isExplained = now == _balance || BookReward(now) || BookCard(now) || BookPurchases(now);
    Require(isExplained, "a frame made a change that is no whole purchase and no reward due: {}",
            _balance.DescribeChangesTo(now));
    _balance = now;
    RequireAllStored();
}

void Ledger::RequireAllStored() const
{
    const Holdings stored = Holdings::InStore();
    const Holdings now = Holdings::InMemory();
    Require(stored == now, "a change has not been saved: {}", stored.DescribeChangesTo(now));
}

Holdings Ledger::WithCurrencies(float share) const
{
    Holdings holdings = _balance;
    for (const CurrencyEntry& full : _claim.fullReward->currencies) {
        holdings.Add(Item::Of(full.Type), FloorToInt(static_cast<float>(full.Amount) * share));
    }
    // The level's gold is added whole, whatever the share. At level 7, half of a reward of 25 gold
    // comes to 12 and 7, which is 19.
    holdings.Add(Item::Of(CurrencyType::Gold), _claim.level);
    for (const HeroDice& hero : SOHeroDiceData::Instance()->heroDices) {
        if (hero.available && holdings[{Asset::Hero, hero.id}] != 0) {
            holdings.Add({Asset::Tokens, hero.id}, FloorToInt(FULL_TOKENS * share));
        }
    }
    return holdings;
}

bool Ledger::BookReward(const Holdings& now)
{
    if (_due == Due::Nothing) {
        return false;
    }
    const bool isGrant = _due == Due::Grant;
    const auto matches = [&](float share) {
        Holdings expected = WithCurrencies(share);
        // The level and the pieces come once, with the grant; a double repeats only the currencies
        // and tokens.
        if (isGrant && _claim.isWin) {
            expected.Add({Asset::Level}, 1);
            AddPieces(expected);
        }
        return expected == now;
    };
    const std::vector<float> shares = isGrant ? _claim.shares : std::vector{_grantedShare};
    const auto share = std::ranges::find_if(shares, matches);
    if (share == shares.end()) {
        return false;
    }
    Require(isGrant || _isDoubleTapped, "the reward was granted a second time, but its double button was not tapped");
    ++_tally[isGrant ? "rewards granted" : "rewards doubled"];
    _grantedShare = *share;
    // A grant leaves the double open, and a double ends the rewards of this claim.
    _due = isGrant ? Due::Double : Due::Nothing;
    _isCardDue = _claim.isWin;
    return true;
}

bool Ledger::BookCard(const Holdings& now)
{
    const std::map<Item, int> changes = _balance.ChangesTo(now);
    const auto [item, value] = *changes.begin();
    const bool isCard = (item.asset == Asset::Side || item.asset == Asset::Skill) && value == 1;
    if (!_isCardDue || changes.size() != 1 || !isCard) {
        return false;
    }
    ++_tally["unlocked: cards"];
    _isCardDue = false;
    // Once the card is taken, a double would no longer be booked.
    _due = Due::Nothing;
    return true;
}

bool Ledger::BookPurchases(const Holdings& now)
{
    // The rises are replayed as purchases on a copy. Falls in currency are not judged one by one:
    // they must come out right in the final comparison.
    Holdings expected = _balance;
    for (const auto& [item, value] : _balance.ChangesTo(now)) {
        if (item.asset == Asset::Hero) {
            const Item pieces{Asset::Pieces, item.heroId};
            const int required = SOHeroDiceData::Instance()->GetPeaceRequired(item.heroId);
            if (expected[pieces] >= required) {
                // Pieces beyond the need are expected to be lost: a hero that needs 10 and had 12
                // is left with 10.
                expected.Set(pieces, required);
                expected.Set(item, 1);
                ++_tally["unlocked: heroes"];
            }
        }
        // Two taps in one frame buy twice.
        for (std::optional<Offer> offer; expected[item] < value && (offer = OfferFor(item, expected[item]));) {
            // Each step is charged at the value reached so far, so a rise from level 2 to 4 costs
            // the price at 2 plus the price at 3.
            expected.Add(offer->paidIn, -std::int64_t{offer->price});
            expected.Add(item, 1);
            ++_tally[offer->name];
        }
    }
    return expected == now;
}

} // namespace Soak
