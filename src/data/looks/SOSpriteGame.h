// The pictures of the currencies and of each hero's things, from `content/data/sprites.json`.
#pragma once

#include "data/Prelude.h"
#include "data/records/CurrencyType.h"
#include "engine/render/Sprite.h"
#include "foundation/singletons/ScriptableObjectSingleton.h"

namespace Games::Scripts::SOData {

struct CurrencySprite {
    Scripts::CurrencyType CurrencyType = Scripts::CurrencyType::Gold;
    Sprite icon;

    void Read(JsonObject& json);
};

struct HeroSprite {
    int HeroID = 0;
    Sprite CurrencyIcon;
    // A loaded table always has one for each of the three weapons.
    std::vector<Sprite> weaponIcons;
    Sprite cardBG;
    Sprite weaponBanner;
    // The hero's tab in the skill book.
    Sprite pageButtonIcon;
    // A blank face of the hero's die.
    Sprite diceSideIcon;

    // Weapons are numbered from 1. Empty for one that has no icon.
    Sprite WeaponIcon(int weaponId) const;
    void Read(JsonObject& json);
};

class SOSpriteGame final : public ScriptableObjectSingleton<SOSpriteGame> {
public:
    // Without an entry, these answer null or an empty sprite.
    const HeroSprite* GetHeroSpriteData(int heroId) const;
    Sprite GetCurrencyIcon(int heroId) const;
    Sprite GetCurrencyIcon(CurrencyType type) const;
    // A copy of the hero's entry, or else one whose sprites are all empty.
    HeroSprite ArtOf(int heroId) const;

    void Read(JsonObject& json);

    std::vector<CurrencySprite> currencySprites;
    std::vector<HeroSprite> heroSprites;
};

} // namespace Games::Scripts::SOData
