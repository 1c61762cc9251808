/*
 * Writes one upgrade's texts, pictures and stars into the parts of a card. ActivateUpgrade comes
 * first and switches the card to a kind; the setter for that kind then fills it in. A cooldown has
 * no such setter: its texts are written on activation, and only the owner is left to set. Cards
 * are used again for other kinds, so a call must also undo what an earlier kind left behind.
 */
#include "battle/upgrades/UpgradeCard.h"

#include "battle/upgrades/CardPictures.h"
#include "battle/upgrades/SideUpgrade.h"
#include "data/Prelude.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/looks/SOSpriteGame.h"
#include "data/records/HeroData.h"
#include "data/upgrades/SOSkillData.h"
#include "engine/canvas/Label.h"

namespace Games::Scripts::Core::Battle {

void ShowStars(const std::vector<Handle<Image>>& stars, int level)
{
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) {
            // `std::cmp_less` compares the values across signs: level 2 lights stars 0 and 1, and
            // a negative level lights none. With a plain `<`, -1 would become a huge unsigned
            // number and light them all.
            stars[i]->Object().SetActive(std::cmp_less(i, level));
        }
    }
}

void UpgradeCard::ActivateUpgrade(UpgradeType type) const
{
    sideUpgrade->Object().SetActive(type == UpgradeType::Side);
    specialUpgrade->Object().SetActive(type == UpgradeType::Special);
    newHero->Object().SetActive(type == UpgradeType::NewHero);
    coolDown->Object().SetActive(type == UpgradeType::Cooldown);
    descriptionTxt->Object().SetActive(type != UpgradeType::NewHero);
    // Set for every kind, or a card that once showed a cooldown would keep the large text.
    descriptionTxt->style.size = type == UpgradeType::Cooldown ? cooldownTextSize : descriptionSize;

    // Nothing that fills these two kinds touches the stars, so those of an earlier upgrade are
    // cleared here.
    if (type == UpgradeType::NewHero || type == UpgradeType::Cooldown) {
        SetStar(0);
    }
    if (type == UpgradeType::Cooldown) {
        titleTxt->SetText("Cooldown");
        descriptionTxt->SetText("Cooldown -20%");
    }
}

void UpgradeCard::SetStar(int level) const
{
    ShowStars(stars, level);
    starStrip->SetActive(level > 0);
}

void UpgradeCard::SetSideUpgrade(int heroId, std::string_view title, std::string_view description, int level,
                                 const std::vector<PlusSideValue>& data) const
{
    SetOwner(heroId);
    titleTxt->SetText(title);
    descriptionTxt->SetText(description);
    // Level 0 still shows one star, and a level above the maximum shows the maximum. A special
    // skill's level is passed on as it is, so there 0 hides the strip.
    SetStar(std::clamp(level, 1, HeroData::maxLevel));
    sideUpgrade->SetDetail(heroId, data);
}

void UpgradeCard::SetSpecialUpgrade(int heroId, const SOSkillData& selectedSkill, int level) const
{
    SetOwner(heroId);
    titleTxt->SetText(selectedSkill.title);
    descriptionTxt->SetText(selectedSkill.GetSkillDescription(level));
    SetStar(level);
    specialUpgrade->SetIcon(selectedSkill.skillIcon);
}

void UpgradeCard::SetNewHero(int heroId) const
{
    SetOwner(heroId);
    const HeroDice* hero = SOHeroDiceData::Instance()->FindHero(heroId);
    // A hero without data or without a name still gets a title.
    titleTxt->SetText(hero != nullptr && !hero->heroName.empty() ? hero->heroName : "New Hero");
    newHero->icon->sprite = hero != nullptr ? hero->heroFullIcon : Sprite();

    const HeroSprite art = SOSpriteGame::Instance()->ArtOf(heroId);
    newHero->dieFace->sprite = art.diceSideIcon;
    newHero->weaponIcon->sprite = art.WeaponIcon(LIGHT_WEAPON);
}

void UpgradeCard::SetOwner(int heroId) const
{
    SetBg(SOSpriteGame::Instance()->ArtOf(heroId).cardBG);
    const HeroDice* hero = SOHeroDiceData::Instance()->FindHero(heroId);
    // An unknown hero clears the portrait, so that the previous owner's does not stay on the card.
    portrait->sprite = hero != nullptr ? hero->underDiceIcon : Sprite();
}

void UpgradeCard::SetBg(Sprite sprite) const
{
    bg->sprite = sprite;
}

} // namespace Games::Scripts::Core::Battle
