/*
 * Shows one hero and redraws everything through `InitView`, whatever the cause: opening, stepping
 * to a neighbour, a change in the hero's currency or a weapon purchase. `currentHeroId` is the
 * shared state that the faces, the weapon panels and the stepping read, so it is set first. A
 * purchase comes back from a weapon panel through its callback, and the faces that fire that
 * weapon then bounce.
 */
#include "screens/heroes/HomeHeroDetailScreen.h"

#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "screens/heroes/HomeHeroScreen.h"

#include <algorithm>
#include <limits>

namespace Games::Scripts::UI {
namespace {

constexpr double BASE_POWER = 10;
constexpr double MAX_POWER = std::numeric_limits<int>::max();

} // namespace

void HomeHeroDetailScreen::WhenCreated()
{
    UIView::WhenCreated();
    btnBack->onClick.AddListener(this, [] { OnBackClick(); });
    btnNext->onClick.AddListener(this, &HomeHeroDetailScreen::OnNextClick);
    btnPrevious->onClick.AddListener(this, &HomeHeroDetailScreen::OnPreviousClick);
}

void HomeHeroDetailScreen::OnOpen()
{
    UIView::OnOpen();
    GameSignal::OnHeroCurrencyChange.AddListener(this, &HomeHeroDetailScreen::OnCurrencyChange);
}

void HomeHeroDetailScreen::OnClose(Callback onComplete)
{
    // Pairs with the listener added in `OnOpen`, so that currency changes do not redraw a closed
    // screen.
    GameSignal::OnHeroCurrencyChange.RemoveListener(this, &HomeHeroDetailScreen::OnCurrencyChange);
    UIView::OnClose(std::move(onComplete));
}

void HomeHeroDetailScreen::InitView(int heroId)
{
    currentHeroId = heroId;
    // Comes before the lookup, so the arrows are up to date even for a hero with no data, whose
    // other details are left as they were.
    RefreshNavigation();

    const HeroDice* hero = SOHeroDiceData::Instance()->FindHero(heroId);
    if (hero == nullptr) {
        return;
    }
    heroNameTxt->SetText(hero->heroName);
    heroFull->sprite = hero->heroFullIcon;
    RefreshSides();
    RefreshWeapons();
    powerTxt->SetText(std::to_string(CalculateTotalPower(heroId)));
    GameSignal::UI::ShowHeroCurrency.Dispatch(currentHeroId);
}

void HomeHeroDetailScreen::RefreshNavigation()
{
    unlockedHeroIds = SOHeroDiceData::Instance()->GetUnlockedHeroIds();
    std::ranges::sort(unlockedHeroIds);
    btnNext->Object().SetActive(unlockedHeroIds.size() > 1);
    btnPrevious->Object().SetActive(unlockedHeroIds.size() > 1);
}

void HomeHeroDetailScreen::RefreshSides() const
{
    int face = 0;
    for (const Handle<DiceSideDetailUI>& side : sides) {
        // The order of `sides` decides the faces: the first element is face 1.
        side->SetSideData(++face, currentHeroId);
    }
}

void HomeHeroDetailScreen::RefreshWeapons()
{
    int id = LIGHT_WEAPON;
    for (const Handle<WeaponUpgradeDetail>& weapon : weapons) {
        weapon->SetData(currentHeroId, id, SOHeroDiceData::Instance()->GetWeaponDataByID(currentHeroId, id));
        // Each redraw replaces this callback, even when the redraw was started by the callback
        // itself.
        weapon->onUpgradeSuccess = [this](int weaponId) { OnWeaponUpgradeSuccess(weaponId); };
        ++id;
    }
}

int HomeHeroDetailScreen::CalculateTotalPower(int heroId)
{
    double power = BASE_POWER;
    for (const UpgradeData& weapon : PlayerModel::HeroData().GetWeaponUpgradeList(heroId)) {
        const SOWeaponData* data = SOHeroDiceData::Instance()->GetWeaponDataByID(heroId, weapon.UpgradeId);
        if (weapon.Unlocked && data != nullptr) {
            // Summed as a double, so that large products do not overflow an int before the clamp.
            // A single unlocked weapon with id 2, level 3 and damage 5 gives 10 + 5 * 2 * 3 = 40.
            power += double{data->GetDamageByLevel(weapon.CurrentLevel)} * weapon.UpgradeId * weapon.CurrentLevel;
        }
    }
    return static_cast<int>(std::clamp(power, 0.0, MAX_POWER));
}

void HomeHeroDetailScreen::OnNextClick()
{
    StepThroughHeroes(1);
}

void HomeHeroDetailScreen::OnPreviousClick()
{
    StepThroughHeroes(-1);
}

void HomeHeroDetailScreen::StepThroughHeroes(int step)
{
    if (unlockedHeroIds.empty()) {
        return;
    }
    // A hero who is not in the list counts as the first.
    const auto count = std::ssize(unlockedHeroIds);
    // A failed search gives `count`, which the remainder turns into 0.
    const auto position = (std::ranges::find(unlockedHeroIds, currentHeroId) - unlockedHeroIds.begin()) % count;
    // Adding `count` keeps the sum from going negative: with 3 heroes, a step back from the first
    // is (0 - 1 + 3) % 3 = 2, the last.
    InitView(unlockedHeroIds[static_cast<std::size_t>((position + step + count) % count)]);
}

void HomeHeroDetailScreen::OnBackClick()
{
    HomeHeroScreen::OpenViewAsync();
}

void HomeHeroDetailScreen::OnCurrencyChange(int heroId, float /*amount*/)
{
    if (heroId == currentHeroId) {
        InitView(heroId);
    }
}

void HomeHeroDetailScreen::OnWeaponUpgradeSuccess(int weaponId)
{
    // The redraw must come first, because it looks up the weapon of each face again. A face that
    // has just gained the weapon then bounces too.
    InitView(currentHeroId);
    for (const Handle<DiceSideDetailUI>& side : sides) {
        if (side->weaponId() == weaponId) {
            side->PlayBounceAnimation();
        }
    }
}

} // namespace Games::Scripts::UI
