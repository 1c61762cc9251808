/*
 * Everything here turns on `currentPage`, which the sizes of the buttons and the badges both read,
 * so it has to be set before either is worked out. A tap sets it, animates the row, opens the
 * matching screen and works out the badges. The currency signals do no more than the last of these
 * steps. The game state signal shows or hides the whole bar.
 */
#include "screens/home/HomePageManager.h"

#include "data/castle/SOCastleData.h"
#include "data/heroes/SOHeroDiceData.h"
#include "data/signals/GameSignal.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Layout.h"
#include "screens/book/HomeSkillScreen.h"
#include "screens/castle/HomeCastleScreen.h"
#include "screens/heroes/HomeHeroScreen.h"
#include "screens/home/HomeFightingScreen.h"
#include "ui/ShowGroup.h"
#include "ui/views/UIPopup.h"

namespace Games::Scripts::UI {
namespace {

void OpenScreenOf(HomePage page)
{
    switch (page) {
    case HomePage::Fight: UIView<HomeFightingScreen>::OpenViewAsync(); break;
    case HomePage::Tower: UIView<HomeCastleScreen>::OpenViewAsync(); break;
    case HomePage::Skill: UIView<HomeSkillScreen>::OpenViewAsync(); break;
    case HomePage::Hero: UIView<HomeHeroScreen>::OpenViewAsync(); break;
    case HomePage::Shop: break;
    }
}

// Only the hero and tower pages have a price to check. Data that isn't there counts as nothing to
// buy.
bool HasSomethingToBuy(HomePage page)
{
    if (page == HomePage::Hero) {
        const Handle<SOHeroDiceData>& heroes = SOHeroDiceData::Instance();
        return heroes && heroes->HasEnoughCurrencyForAnyWeaponUpgrade();
    }
    if (page == HomePage::Tower) {
        const Handle<SOCastleData>& castle = SOCastleData::Instance();
        return castle && castle->HasEnoughCurrencyForCastleUpgrade();
    }
    return false;
}

} // namespace

void HomePageManager::WhenCreated()
{
    for (const Handle<HomePageButton>& item : homePageButtons) {
        AddListenerButton(*item);
    }
    GameSignal::OnHeroCurrencyChange.AddListener(this, &HomePageManager::OnHeroCurrencyChange);
    GameSignal::OnCurrencyChange.AddListener(this, &HomePageManager::OnCurrencyChange);
    // Set before the buttons are styled, since the styling reads it. This only marks the button;
    // it opens no screen.
    currentPage = HomePage::Fight;
    UpdateSelectedButton();
    GameSignal::OnChangeGameSate.AddListener(this, &HomePageManager::OnChangeGameSate);
}

void HomePageManager::Show()
{
    SetShown(*cg, true);
    ToggleIcon();
}

void HomePageManager::Hide()
{
    SetShown(*cg, false);
}

void HomePageManager::ToggleIcon()
{
    for (const Handle<HomePageButton>& item : homePageButtons) {
        // The page that is open wears no badge, and the comparison comes first so that its prices
        // aren't even looked up.
        item->upgradeableIcon->SetActive(item->homePage != currentPage && HasSomethingToBuy(item->homePage));
    }
}

void HomePageManager::AddListenerButton(HomePageButton& item)
{
    // The page is copied when the listener is added, so a later change of the button's `homePage`
    // would not reach its taps.
    item.button->onClick.AddListener(this, [this, page = item.homePage] { SelectPage(page); });
}

void HomePageManager::SelectPage(HomePage page)
{
    // The bar is on show while a battle's rewards are collected, and no page may open beneath that popup.
    if (UIPopup<>::IsPopupOn()) {
        return;
    }
    // A tap on the selected button isn't filtered out: it runs through all the steps and asks for
    // the screen again.
    currentPage = page;
    UpdateSelectedButton();
    OpenScreenOf(page);
    ToggleIcon();
}

void HomePageManager::UpdateSelectedButton()
{
    // Only the bar's own tweens end: the button that was tapped is still springing back from the press.
    _selection.Kill();
    _selection = Sequence(*this);
    // All buttons get new tweens, not just the two that change, as the sequence just killed may
    // have left others half way.
    for (const Handle<HomePageButton>& item : homePageButtons) {
        AnimateButton(*item, item->homePage == currentPage);
    }
    // The widths change with each step, from 194 to 304 by default, so the row is laid out again
    // each time to keep the neighbours clear of one another.
    _selection.OnUpdate([this] { MakeRoomForButtons(); });
}

// Joins three tweens to `_selection`, to run side by side, so the sequence must have been made
// anew before the call.
void HomePageManager::AnimateButton(HomePageButton& item, bool isSelected) const
{
    SceneObject& icon = item.icon->Object();
    for (const Tween& tween : {
             Tweens::SizeDelta(item.Rectangle(), isSelected ? selectedButtonSize : buttonSize, tweenDuration),
             Tweens::LocalMove(icon, isSelected ? Vector3(selectedIconOffset, 0) : Vector3(0), tweenDuration),
             Tweens::Scale(icon, isSelected ? selectedIconScale : Vector3(1), tweenDuration),
         }) {
        _selection.Join(tween.SetEase(tweenEase));
    }

    const Sprite look = isSelected ? selectedButtonSprite : unselectedButtonSprite;
    // The look changes at once rather than with the tweens. A look that isn't set leaves the old
    // one in place.
    if (Image* background = item.button->Background(); background != nullptr && look) {
        background->sprite = look;
    }
    item.title->Object().SetActive(isSelected);
}

void HomePageManager::MakeRoomForButtons() const
{
    if (homePageButtons.empty()) {
        return;
    }
    // The parent of the first button is taken for the row, so the buttons must all lie in the same
    // one.
    if (const LayoutRect* row = homePageButtons.front()->Rectangle().Parent()) {
        Layout::Rebuild(row->Object());
    }
}

void HomePageManager::OnCurrencyChange(CurrencyType /*type*/, float /*amount*/)
{
    ToggleIcon();
}

void HomePageManager::OnHeroCurrencyChange(int /*heroId*/, float /*amount*/)
{
    ToggleIcon();
}

void HomePageManager::OnChangeGameSate(GameState state)
{
    // Other states leave the bar as it is.
    if (state == GameState::GamePlay) {
        Hide();
    } else if (state == GameState::Home) {
        Show();
    }
}

} // namespace Games::Scripts::UI
