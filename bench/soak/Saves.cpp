/*
 * Builds the save that a trial starts from by changing the records directly instead of playing.
 * StartOnNewSave first starts the game, then raises levels, cards and money through PlayerModel,
 * and starts the game again on the result. The Chance passed in decides the amounts, so the order
 * of the draws is part of what a seed means.
 */
#include "soak/Saves.h"

#include "data/heroes/SOHeroDiceData.h"
#include "data/records/PlayerModel.h"
#include "data/settings/GameSettingsModel.h"
#include "data/upgrades/SOHeroUpgradeData.h"
#include "soak/Chance.h"
#include "soak/Game.h"

namespace Soak {
namespace {

using namespace Games::Scripts;

// From a few purchases' worth, so that the money also runs out.
int Fortune(Chance& chance)
{
    return static_cast<int>(chance.Across(100, 50'000));
}

void WinCards(int heroId, Chance& chance)
{
    HeroData& heroes = PlayerModel::HeroData();
    for (const SOSideData& side : SOHeroUpgradeData::Instance()->FindSideUpgrades(heroId)->sideData) {
        if (chance.OneIn(2)) {
            heroes.UnlockSideUpgrade(heroId, side.id);
        }
    }
    // Each skill card is won about two times in three, and only a won one gets a level.
    for (const SkillRef& skill : SOHeroUpgradeData::Instance()->FindSkillUpgrades(heroId)->skillData) {
        if (!chance.OneIn(3)) {
            heroes.UnlockSkillUpgrade(heroId, skill->id);
            heroes.SetSkillUpgradeLevel(heroId, skill->id, chance.Between(1, HeroData::maxLevel));
        }
    }
}

void Enrich(const HeroDice& hero, Chance& chance)
{
    HeroData& heroes = PlayerModel::HeroData();
    // Leaves the hero at most 2 pieces short. Whether it is unlocked is drawn separately, so it
    // may be open with pieces still missing.
    heroes.AddUnlockPeace(hero.id, hero.peaceRequired - chance.Between(0, 2));
    if (chance.OneIn(2)) {
        heroes.UnlockHero(hero.id);
    }
    // Weapons are unlocked from the light one up to the drawn one, without gaps.
    const int lastWeapon = chance.Between(LIGHT_WEAPON, SPECIAL_WEAPON);
    for (int weaponId = LIGHT_WEAPON; weaponId <= lastWeapon; ++weaponId) {
        heroes.UnlockWeaponUpgrade(hero.id, weaponId);
        heroes.SetWeaponUpgradeLevel(hero.id, weaponId, chance.Between(1, 10));
    }
    WinCards(hero.id, chance);
    PlayerModel::CurrencyData().GetHeroCurrency(hero.id).Amount = Fortune(chance);
}

} // namespace

void StartOnNewSave(Game& game, SaveKind kind, Chance& chance)
{
    game.StartGame();
    if (kind == SaveKind::Fresh) {
        return;
    }
    const int level = kind == SaveKind::Rich ? chance.Between(1, 20) : chance.Between(60, 300);
    // Climbs one level at a time, and does nothing if the save is already there.
    while (PlayerModel::ProgressData().CurrentLevel < level) {
        PlayerModel::ProgressData().LevelUp();
    }
    PlayerModel::CastleData().LevelUp();
    for (const HeroDice& hero : SOHeroDiceData::Instance()->heroDices) {
        Enrich(hero, chance);
    }
    for (const auto& currency : MembersOf(CurrencyType{})) {
        PlayerModel::CurrencyData().Add(currency.value, Fortune(chance));
    }
    GameSettingsModel::Instance().IsMusicOn.SetValue(true);
    GameSettingsModel::Instance().IsSoundOn.SetValue(true);
    // The second start makes the game come up with the records set above.
    game.StartGame();
}

} // namespace Soak
