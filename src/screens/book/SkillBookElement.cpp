/*
 * Shows one upgrade with its level, stars and price, and sells the next level. Either setter
 * stores the hero and the catalogue entry, then `UpdateView` reads the current level from the
 * player's record and redraws the card. A purchase writes the new level to that record and redraws
 * the same way, so the card keeps no level of its own beyond the one bound to its button.
 */
#include "screens/book/SkillBookElement.h"

#include "battle/upgrades/UpgradeCard.h"
#include "data/looks/SOSpriteGame.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "screens/Refusal.h"
#include "ui/flying/CounterSignals.h"

#include <utility>

namespace Games::Scripts::UI {

void SkillBookElement::WhenCreated()
{
    // Buying one card can put the others out of reach.
    GameSignal::OnCurrencyChange.AddListener(this, [this](CurrencyType /*type*/, float /*amount*/) { TintPrice(); });
}

void SkillBookElement::SetEmpty()
{
    upgradeButton->onClick.RemoveAllListeners();
    upgradeButton->Object().SetActive(false);
    maxedOut->SetActive(false);
    bg->Object().SetActive(false);
    emptyBG->SetActive(true);
}

void SkillBookElement::SetSideData(int id, const SOSideData* side)
{
    heroId = id;
    sideData = side;
    // The other pointer is cleared because a slot may have held a card of the other kind, and
    // `isSpecial` must agree with the pointer that is set.
    skillData = nullptr;
    isSpecial = false;
    UpdateView();
}

void SkillBookElement::SetSkillData(int id, const SOSkillData* skill)
{
    heroId = id;
    sideData = nullptr;
    skillData = skill;
    isSpecial = true;
    UpdateView();
}

void SkillBookElement::UpdateView()
{
    emptyBG->SetActive(false);
    // The card is redrawn after each purchase. Without this, listeners would pile up and one click
    // could buy several times.
    upgradeButton->onClick.RemoveAllListeners();
    bg->Object().SetActive(true);
    bg->sprite = SOSpriteGame::Instance()->ArtOf(heroId).cardBG;

    if (!isSpecial && sideData != nullptr) {
        ShowSide(*sideData);
    } else if (isSpecial && skillData != nullptr) {
        ShowSkill(*skillData);
    }
}

void SkillBookElement::ShowSide(const SOSideData& side)
{
    const int level = PlayerModel::HeroData().GetSideUpgradeLevel(heroId, side.id);
    const std::vector<PlusSideValue>* values = side.GetValues(level);

    sideUpgrade->Object().SetActive(true);
    skillImg->Object().SetActive(false);
    // A level without values yields null, which is shown as an empty list.
    sideUpgrade->SetDetailSkillBook(heroId, values != nullptr ? *values : std::vector<PlusSideValue>());
    Title->SetText(side.title);
    description->SetText(side.description);
    ShowLevel(level, side.levelData.size(), side.GetPrice(level));
}

void SkillBookElement::ShowSkill(const SOSkillData& skill)
{
    const int level = PlayerModel::HeroData().GetSkillUpgradeLevel(heroId, skill.id);

    sideUpgrade->Object().SetActive(false);
    skillImg->Object().SetActive(true);
    skillImg->sprite = skill.skillIcon;
    Title->SetText(skill.title);
    description->SetText(skill.GetSkillDescription(level));
    ShowLevel(level, skill.levelData.size(), skill.GetPrice(level));
}

void SkillBookElement::ShowLevel(int level, std::size_t levelCount, int price)
{
    Core::Battle::ShowStars(stars, level);

    _price = price;
    priceTxt->SetText(std::to_string(price));
    priceTxt->Object().Parent()->SetActive(price > 0);
    freeTag->SetActive(price <= 0);
    // Repeated here because the price has changed even though the currency has not.
    TintPrice();

    // The record keeps no level above its cap, however many the catalogue has.
    const bool hasNextLevel = std::cmp_less(level, levelCount) && level < HeroData::maxLevel;
    // With five catalogue levels and a cap no lower, a card at level 4 still offers an upgrade,
    // and one at level 5 shows as maxed out.
    upgradeButton->Object().SetActive(hasNextLevel);
    maxedOut->SetActive(!hasNextLevel);
    if (hasNextLevel) {
        upgradeButton->onClick.AddListener(this, [this, level] { Upgrade(level); });
    }
}

void SkillBookElement::TintPrice() const
{
    // A balance equal to the price is enough: 10 bottles pay for a price of 10, while 9 give the
    // warning colour.
    const bool canAfford = _price <= PlayerModel::CurrencyData().GetCurrency(CurrencyType::SkillBottle).Amount;
    priceTxt->color = canAfford ? Colors::WHITE : noMoneyColor;
}

void SkillBookElement::Upgrade(int level)
{
    // Payment comes before the record is touched, so a refused purchase leaves the level as it
    // was.
    if (!PlayerModel::CurrencyData().Spend(CurrencyType::SkillBottle, _price)) {
        ShowRefusal(CANNOT_AFFORD_UPGRADE);
        return;
    }

    if (isSpecial) {
        PlayerModel::HeroData().SetSkillUpgradeLevel(heroId, skillData->id, level + 1);
    } else {
        PlayerModel::HeroData().SetSideUpgradeLevel(heroId, sideData->id, level + 1);
    }
    CounterSignals::ForceValue.Dispatch();
    // Reads the level just written: after buying from level 2, the card shows level 3 and its
    // button, if there is still a next level, is bound to 3.
    UpdateView();
    upgradeVFX->Play();
}

} // namespace Games::Scripts::UI
