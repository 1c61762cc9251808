/*
 * Draws a hero's card in one of two forms and gives its button the matching action. `SetView`
 * clears the old action, switches the two halves and hands over to the unlocked or the locked
 * form. Unlocking takes two steps: the tap records the hero and opens a popup, and the signal that
 * the hero is unlocked goes out only when that popup is closed by its button.
 */
#include "screens/heroes/HeroElementUI.h"

#include "data/looks/SOSpriteGame.h"
#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "screens/heroes/HomeHeroDetailScreen.h"
#include "screens/heroes/NewHeroPopup.h"

#include <fmt/core.h>

namespace Games::Scripts::UI {
namespace {

// How far the window is from the hero's colour towards white.
constexpr float WINDOW_PALENESS = 0.52F;

void OpenDetail(int heroId)
{
    HomeHeroDetailScreen::OpenViewAsync([heroId](HomeHeroDetailScreen& screen) { screen.InitView(heroId); });
}

void Unlock(const HeroDice& hero)
{
    PlayerModel::HeroData().UnlockHero(hero.id);
    Popups::NewHeroPopup::OpenViewAsync([hero](Popups::NewHeroPopup& popup) {
        popup.heroNameTxt->SetText(hero.heroName);
        popup.SetUp(hero.heroFullIcon, [id = hero.id] { GameSignal::OnHeroUnlock.Dispatch(id); });
    });
}

} // namespace

void HeroElementUI::SetView(const HeroDice& heroDice, bool isUnlocked)
{
    // Cards are set again on each refresh, and without this the earlier listeners would still run
    // on a tap.
    button->onClick.RemoveAllListeners();
    unlockedGO->SetActive(isUnlocked);
    lockedGO->SetActive(!isUnlocked);
    currencyTxt->Object().SetActive(isUnlocked);
    currencyIcon->Object().SetActive(isUnlocked);
    name->SetText(heroDice.heroName);

    if (isUnlocked) {
        ShowUnlocked(heroDice);
    } else {
        ShowLocked(heroDice);
    }
}

void HeroElementUI::ShowUnlocked(const HeroDice& hero)
{
    button->SetInteractable(true);
    button->onClick.AddListener(this, [id = hero.id] { OpenDetail(id); });
    upgradeableIcon->SetActive(SOHeroDiceData::Instance()->HasEnoughCurrencyForWeaponUpgrade(hero.id));
    shinyEffect->SetEnabled(false);

    unlockedHeroIcon->sprite = hero.heroFullIcon;
    currencyTxt->SetText(std::to_string(PlayerModel::CurrencyData().GetHeroCurrency(hero.id).Amount));
    currencyIcon->sprite = SOSpriteGame::Instance()->GetCurrencyIcon(hero.id);

    // A colour channel of 0.5 becomes 0.5 + 0.5 * 0.52 = 0.76.
    window->color = Lerp(hero.diceColor, Colors::WHITE, WINDOW_PALENESS);
    banner->sprite = SOSpriteGame::Instance()->ArtOf(hero.id).weaponBanner;
}

void HeroElementUI::ShowLocked(const HeroDice& hero)
{
    const int need = SOHeroDiceData::Instance()->GetMaxUnlockPeace(hero.id);
    // Pieces beyond the need are not shown: 12 held of 10 needed reads 10/10. A need below 1 gives
    // 0 held, which counts as ready.
    const int have = std::clamp(PlayerModel::HeroData().GetUnlockPeace(hero.id), 0, std::max(need, 0));
    const bool isReady = have >= need;

    button->SetInteractable(isReady);
    unlockableIcon->SetActive(isReady);
    lockedHeroIcon->sprite = have < 1 ? hero.lockedIcon : hero.inProgressIcon;
    ShowProgress(have, need);

    shinyEffect->SetEnabled(isReady);
    if (isReady) {
        shinyEffect->Play();
        // Holds a copy of the hero, so the tap does not depend on the reference passed in here.
        button->onClick.AddListener(this, [hero] { Unlock(hero); });
    }
}

void HeroElementUI::ShowProgress(int have, int need) const
{
    unlockProgress->Object().Parent()->SetActive(have > 0);
    unlockProgressTxt->Object().SetActive(have > 0);
    // Also guards the division: `have` is at most `need`, so a positive `have` means a positive
    // `need`.
    if (have > 0) {
        unlockProgress->SetFillAmount(static_cast<float>(have) / static_cast<float>(need));
        unlockProgressTxt->SetText(fmt::format("{}/{}", have, need));
    }
}

} // namespace Games::Scripts::UI
