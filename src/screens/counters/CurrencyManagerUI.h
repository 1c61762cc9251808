// Decides which counters show: none during a battle, gold and gems after it, and at home those that the screen asks
// for. A manager of the main scene.
#pragma once

#include "engine/signal/Subscriptions.h"
#include "foundation/singletons/MonoSingleton.h"
#include "screens/counters/HeroCurrencyView.h"
#include "screens/counters/PlayerCurrencyView.h"

#include <map>

namespace Games::Scripts::UI {

class CurrencyManagerUI final : public MonoSingleton<CurrencyManagerUI> {
public:
    using ViewsByType = std::map<CurrencyType, Handle<PlayerCurrencyView>>;

    // Throws when two of the counters are for one currency.
    const ViewsByType& PCurrencies();

    void OnStartBattle();
    void OnEndBattle();
    void ShowCurrency(const std::vector<CurrencyType>& types);
    void ShowHeroCurrency(int heroId);

    Handle<HeroCurrencyView> heroCurrencyView;
    // One for each wallet currency.
    std::vector<Handle<PlayerCurrencyView>> playerCurrencyViews;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ShowWallet(const std::vector<CurrencyType>& types);

    ViewsByType _pCurrencies;
    Subscriptions _subscriptions;
};

} // namespace Games::Scripts::UI
