/*
 * Switches counters on and off in answer to signals, which it hears only while enabled. Each
 * request sets every wallet counter from the list it is given, so it replaces the last request and
 * does not add to it.
 */
#include "screens/counters/CurrencyManagerUI.h"

#include "data/signals/GameSignal.h"
#include "foundation/helpers/GameExtension.h"

#include <algorithm>
#include <stdexcept>

namespace Games::Scripts::UI {

void CurrencyManagerUI::WhenEnabled()
{
    // Signals sent while this was disabled were missed, so it starts from the state outside a
    // battle.
    OnEndBattle();
    _subscriptions.Add(GameSignal::Battle::OnStartBattle, this, &CurrencyManagerUI::OnStartBattle);
    _subscriptions.Add(GameSignal::Battle::OnEndBattle, this, &CurrencyManagerUI::OnEndBattle);
    _subscriptions.Add(GameSignal::UI::ShowCurrency, this, &CurrencyManagerUI::ShowCurrency);
    _subscriptions.Add(GameSignal::UI::ShowHeroCurrency, this, &CurrencyManagerUI::ShowHeroCurrency);
}

void CurrencyManagerUI::WhenDisabled()
{
    _subscriptions.RemoveAll();
}

const CurrencyManagerUI::ViewsByType& CurrencyManagerUI::PCurrencies()
{
    // The map is built on the first call and kept, so later changes to the list of views go
    // unseen. It is filled aside and moved in when complete: after a throw the member is still
    // empty, and the next call checks again.
    if (_pCurrencies.empty()) {
        ViewsByType views;
        for (const Handle<PlayerCurrencyView>& view : playerCurrencyViews) {
            if (!views.emplace(view->Type(), view).second) {
                throw std::logic_error("two counters show the same currency");
            }
        }
        _pCurrencies = std::move(views);
    }
    return _pCurrencies;
}

void CurrencyManagerUI::OnStartBattle()
{
    ShowCurrency({});
}

void CurrencyManagerUI::OnEndBattle()
{
    ShowCurrency({CurrencyType::Gold, CurrencyType::Gem});
}

void CurrencyManagerUI::ShowCurrency(const std::vector<CurrencyType>& types)
{
    GameExtension::Hide(*heroCurrencyView);
    ShowWallet(types);
}

void CurrencyManagerUI::ShowHeroCurrency(int heroId)
{
    ShowWallet({CurrencyType::Gold, CurrencyType::Gem});
    GameExtension::Show(*heroCurrencyView);
    heroCurrencyView->RefreshView(heroId);
}

void CurrencyManagerUI::ShowWallet(const std::vector<CurrencyType>& types)
{
    for (const auto& [type, view] : PCurrencies()) {
        view->Object().SetActive(std::ranges::find(types, type) != types.end());
    }
}

} // namespace Games::Scripts::UI
