/*
 * Answers which picture belongs to a hero, a weapon or a currency, by searching the two lists that
 * `Read` fills. The hero lookups share `GetHeroSpriteData`, which points into the list, so its
 * answer is good only while that list is unchanged. The others hand out values that can be kept.
 */
#include "data/looks/SOSpriteGame.h"

#include "data/heroes/WeaponIds.h"
#include "data/json/AssetFields.h"
#include "foundation/helpers/FindBy.h"

namespace Games::Scripts::SOData {

void CurrencySprite::Read(JsonObject& json)
{
    json.Read("CurrencyType", CurrencyType);
    json.Read("icon", icon);
}

Sprite HeroSprite::WeaponIcon(int weaponId) const
{
    // Weapon 1 is at index 0. For weapon 0 the unsigned subtraction wraps to a huge index, so the
    // single comparison below turns away ids under 1 as well as those past the end.
    const auto index = static_cast<std::size_t>(weaponId) - 1;
    return index < weaponIcons.size() ? weaponIcons[index] : Sprite();
}

void HeroSprite::Read(JsonObject& json)
{
    json.Read("HeroID", HeroID);
    json.Read("CurrencyIcon", CurrencyIcon);
    json.Read("cardBG", cardBG);
    json.Read("weaponBanner", weaponBanner);
    json.Read("pageButtonIcon", pageButtonIcon);
    json.Read("diceSideIcon", diceSideIcon);

    json.Require("weaponIcons", weaponIcons);
    // `WeaponIcon` goes by position, so a list of another length would leave a weapon without a
    // picture.
    if (weaponIcons.size() != WEAPON_IDS.size()) {
        json.Get("weaponIcons").Fail("a hero needs a picture for each of the three weapons");
    }
}

const HeroSprite* SOSpriteGame::GetHeroSpriteData(int heroId) const
{
    return FindBy(heroSprites, &HeroSprite::HeroID, heroId);
}

Sprite SOSpriteGame::GetCurrencyIcon(int heroId) const
{
    const HeroSprite* hero = GetHeroSpriteData(heroId);
    return hero != nullptr ? hero->CurrencyIcon : Sprite();
}

Sprite SOSpriteGame::GetCurrencyIcon(CurrencyType type) const
{
    const CurrencySprite* currency = FindBy(currencySprites, &CurrencySprite::CurrencyType, type);
    return currency != nullptr ? currency->icon : Sprite();
}

HeroSprite SOSpriteGame::ArtOf(int heroId) const
{
    const HeroSprite* art = GetHeroSpriteData(heroId);
    return art != nullptr ? *art : HeroSprite();
}

void SOSpriteGame::Read(JsonObject& json)
{
    json.Read("currencySprites", currencySprites);
    json.Read("heroSprites", heroSprites);
}

} // namespace Games::Scripts::SOData
