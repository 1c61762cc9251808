/*
 * Sorts the available heroes into unlocked and locked and draws each group with its own list of
 * reusable cards. The available heroes are gathered once, at creation, while the split is made
 * afresh on opening and whenever a hero is unlocked.
 */
#include "screens/heroes/HomeHeroScreen.h"

#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::UI {

void HomeHeroScreen::WhenCreated()
{
    UIView::WhenCreated();
    for (const HeroDice& hero : SOHeroDiceData::Instance()->heroDices) {
        if (hero.available) {
            // Points into the hero data's own list, so that list must not be rebuilt while this
            // screen keeps the pointers.
            availableHeros.push_back(&hero);
        }
    }
}

void HomeHeroScreen::OnOpen()
{
    UIView::OnOpen();
    GameSignal::UI::ShowCurrency.Dispatch({CurrencyType::Gold, CurrencyType::Gem});
    RefreshView();
    GameSignal::OnHeroUnlock.AddListener(this, &HomeHeroScreen::OnHeroUnlock);
}

void HomeHeroScreen::OnClose(Callback onComplete)
{
    GameSignal::OnHeroUnlock.RemoveListener(this, &HomeHeroScreen::OnHeroUnlock);
    UIView::OnClose(std::move(onComplete));
}

void HomeHeroScreen::RefreshView()
{
    if (!elementPrefab || !unlockedContent || !lockedContent) {
        return;
    }

    Heroes unlocked;
    Heroes locked;
    for (const HeroDice* hero : availableHeros) {
        (PlayerModel::HeroData().IsHeroUnlocked(hero->id) ? unlocked : locked).push_back(hero);
    }

    // The pool hands out whatever is inactive, and an element that is only hidden still belongs to its list.
    for (const Handle<HeroElementUI>& element : lockedElements) {
        // After an unlock the unlocked list spawns a card first, and could otherwise be given a
        // spare one of the locked list. `RefreshList` hides the spares again.
        element->Object().SetActive(true);
    }
    RefreshList(unlocked, unlockedElements, *unlockedContent, true);
    RefreshList(locked, lockedElements, *lockedContent, false);
}

void HomeHeroScreen::RefreshList(const Heroes& heroes, Elements& elements, SceneObject& parent, bool isUnlocked) const
{
    // Lists only grow: 5 heroes with 3 cards spawn 2 more, while 3 heroes with 5 cards leave the
    // last 2 hidden.
    while (elements.size() < heroes.size()) {
        HeroElementUI& element = VelPool::Spawn(elementPrefab, &parent);
        element.Object().SetLocalScale(1);
        element.Object().SetLocalPosition({});
        elements.emplace_back(element);
    }

    for (std::size_t i = 0; i < elements.size(); ++i) {
        SceneObject& object = elements[i]->Object();
        object.SetActive(i < heroes.size());
        // Keeps the cards in the order of the heroes, wherever a spawned one was placed among the
        // children.
        object.SetSiblingIndex(static_cast<int>(i));
        if (i < heroes.size()) {
            elements[i]->SetView(*heroes[i], isUnlocked);
        }
    }
}

void HomeHeroScreen::OnHeroUnlock(int /*heroId*/)
{
    RefreshView();
}

} // namespace Games::Scripts::UI
