/*
 * Spends what the player has earned by tapping through the pages at home. Each errand looks for an
 * `Offer` that can be paid for, and `Buy` taps it and checks the balance. The offer is worked out
 * afresh after every purchase, since both the balance and the next price may have changed, and the
 * loop ends when none is left. Castle levels cost gold, weapons the hero's own tokens and skills
 * bottles, so each errand watches a different balance.
 */
#include "game/Spending.h"

#include "data/castle/SOCastleData.h"
#include "data/records/PlayerModel.h"
#include "game/Reach.h"
#include "screens/book/HomeSkillScreen.h"
#include "screens/castle/HomeCastleScreen.h"
#include "screens/heroes/HomeHeroDetailScreen.h"
#include "screens/heroes/HomeHeroScreen.h"
#include "screens/heroes/NewHeroPopup.h"

#include <stdexcept>

namespace Testing {
namespace {

using namespace Games::Scripts;
using namespace Games::Scripts::UI;

// Real seconds for the book's cover to swing open, or for a turn through all its pages.
constexpr float LEAFING_TIME = 1.5F;

struct Offer {
    const Button* button = nullptr;
    int price = 0;
    // In the skill book.
    std::size_t page = 0;
};

void Buy(Harness& harness, const Offer& offer, const std::function<int()>& money)
{
    // The balance is read before the tap and must have fallen by exactly the price once the tap
    // returns: 500 with a price of 120 must leave 380. A tap that buys nothing throws here, where
    // the callers' loops would otherwise try the same offer again.
    const int change = money() - offer.price;
    ReachAndTap(harness, *offer.button);
    if (money() != change) {
        throw std::runtime_error(PathOf(offer.button->Object()) + " did not take its price");
    }
}

int Wallet(CurrencyType type)
{
    return PlayerModel::CurrencyData().GetCurrency(type).Amount;
}

int Tokens(int heroId)
{
    return PlayerModel::CurrencyData().GetHeroCurrency(heroId).Amount;
}

void KeepCheaper(std::optional<Offer>& best, const Offer& offer, int money)
{
    // The comparison is strict, so the earlier of two equal prices stays. With 50 to spend, offers
    // of 40, 30, 30 and 60 leave the first 30.
    if (offer.price <= money && (!best || offer.price < best->price)) {
        best = offer;
    }
}

HomeHeroScreen& OpenHeroList(GameHarness& game)
{
    GoTo(game, "Pages/Hero");
    return *Handle<HomeHeroScreen>(HomeHeroScreen::GetView());
}

bool IsReadyToUnlock(const HeroDice& hero)
{
    HeroData& record = PlayerModel::HeroData();
    return hero.available && !record.IsHeroUnlocked(hero.id) && record.GetUnlockPeace(hero.id) >= hero.peaceRequired;
}

const HeroElementUI& ElementOf(const HomeHeroScreen::Elements& elements, const HeroDice& hero)
{
    for (const Handle<HeroElementUI>& element : elements) {
        // The entry is known by the name it shows, so entries that are switched off must not take
        // part.
        if (element->Object().IsActiveSelf() && element->name->Text() == hero.heroName) {
            return *element;
        }
    }
    throw std::runtime_error(hero.heroName + " is not in the hero list");
}

std::optional<Offer> NextWeaponOffer(const HomeHeroDetailScreen& screen, const HeroDice& hero)
{
    HeroData& record = PlayerModel::HeroData();
    std::optional<Offer> best;
    for (std::size_t place = 0; place < hero.weaponData.size(); ++place) {
        const SOWeaponData& weapon = hero.weaponData[place];
        const Button* button = screen.weapons.at(place)->elementButton.Get();
        if (!record.IsWeaponUpgradeUnlocked(hero.id, weapon.id)) {
            // The first locked weapon ends the search, whatever comes after it. With 100 tokens, a
            // level for 20 and a locked weapon for 80, the weapon is chosen although it costs
            // more. With 60 tokens it is out of reach, and the level for 20 is the answer.
            return weapon.unlockPrice <= Tokens(hero.id) ? Offer{button, weapon.unlockPrice} : best;
        }
        if (weapon.CanBeUpgraded()) {
            const float cost = weapon.GetCostUpgradeByLevel(record.GetWeaponUpgradeLevel(hero.id, weapon.id));
            // Costs may be fractions but tokens are whole, so 12.3 counts as 13, both for what can
            // be afforded and for the check in `Buy`.
            KeepCheaper(best, {button, CeilToInt(cost)}, Tokens(hero.id));
        }
    }
    return best;
}

int PriceOf(const SkillBookElement& card)
{
    // Read from the card's label, so `Buy` also proves that the price on show is the one taken.
    // `stoi` throws if the label does not start with a number.
    return std::stoi(card.priceTxt->Text());
}

std::optional<Offer> NextSkillOffer(const HomeSkillScreen& book)
{
    std::optional<Offer> best;
    for (std::size_t page = 0; page < book.SkillPages.size(); ++page) {
        for (const Handle<SkillBookElement>& card : book.SkillPages[page]->elements) {
            if (card->upgradeButton->Object().IsActiveSelf()) {
                KeepCheaper(best, {card->upgradeButton.Get(), PriceOf(*card), page}, Wallet(CurrencyType::SkillBottle));
            }
        }
    }
    return best;
}

} // namespace

int UnlockHeroes(GameHarness& game)
{
    int unlocked = 0;
    for (const HeroDice& hero : SOHeroDiceData::Instance()->heroDices) {
        if (IsReadyToUnlock(hero)) {
            // The list is opened and searched anew for each hero, as the one before has just been
            // unlocked.
            ReachAndTap(game, *ElementOf(OpenHeroList(game).lockedElements, hero).button);
            ReachAndTap(game, "NewHeroPopup/Continue");
            Await(game, "the hero list", [] { return !UIPopup<>::IsPopupOn(); });
            ++unlocked;
        }
    }
    return unlocked;
}

int BuyCastleLevels(GameHarness& game)
{
    const Handle<SOCastleData> table = SOCastleData::Instance();
    int bought = 0;
    for (; table->HasEnoughCurrencyForCastleUpgrade(); ++bought) {
        // The page is opened only once there is something to buy, and stays open for the levels
        // that follow.
        if (bought == 0) {
            GoTo(game, "Pages/Tower");
        }
        // The current level serves as the index of the one to buy: at level 3 the price comes from
        // `stats[3]`, the fourth entry.
        const CastleLevelData& next = table->stats.at(static_cast<std::size_t>(table->GetCurrentLevel()));
        const Offer offer{HomeCastleScreen::GetView()->levelUpCastleBtn.Get(), next.PriceToPay()};
        Buy(game, offer, [] { return Wallet(CurrencyType::Gold); });
    }
    return bought;
}

int BuyWeapons(GameHarness& game)
{
    const Handle<SOHeroDiceData> table = SOHeroDiceData::Instance();
    int bought = 0;
    for (const int heroId : table->GetUnlockedHeroIds()) {
        if (!table->HasEnoughCurrencyForWeaponUpgrade(heroId)) {
            continue;
        }
        const HeroDice& hero = *table->FindHero(heroId);
        ReachAndTap(game, *ElementOf(OpenHeroList(game).unlockedElements, hero).button);
        game.FinishTransition();

        const Handle<HomeHeroDetailScreen> screen(HomeHeroDetailScreen::GetView());
        while (const std::optional<Offer> offer = NextWeaponOffer(*screen, hero)) {
            Buy(game, *offer, [heroId] { return Tokens(heroId); });
            ++bought;
        }
        // Leaves the hero's own screen for the list, from where the next hero or errand can use
        // the page bar.
        ReachAndTap(game, *screen->btnBack);
        game.FinishTransition();
    }
    return bought;
}

int BuySkillLevels(GameHarness& game)
{
    GoTo(game, "Pages/Skill");
    // The book is opened even if nothing can be bought, because the prices are read from its
    // cards.
    game.StepSeconds(LEAFING_TIME);
    const Handle<HomeSkillScreen> book(HomeSkillScreen::GetView());

    int bought = 0;
    std::size_t openPage = 0;
    while (const std::optional<Offer> offer = NextSkillOffer(*book)) {
        // `exchange` gives the old page and stores the new one. From page 0 to an offer on page 2
        // it compares 0 with 2, and `openPage` is already 2 for the tap below. Offers on the open
        // page need no turn.
        if (std::exchange(openPage, offer->page) != offer->page) {
            ReachAndTap(game, *book->PageButtons.at(openPage)->button);
            game.StepSeconds(LEAFING_TIME);
        }
        Buy(game, *offer, [] { return Wallet(CurrencyType::SkillBottle); });
        ++bought;
    }
    return bought;
}

int SpendEverything(GameHarness& game)
{
    // Separate statements fix the order of the errands. In a single sum the calls could run in any
    // order, and each moves the same game from page to page.
    int bought = BuyCastleLevels(game);
    bought += BuyWeapons(game);
    return bought + BuySkillLevels(game);
}

} // namespace Testing
