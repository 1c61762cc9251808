// The fixture of a test on the home screens: the whole game on a fresh save, standing at the fight page.
#pragma once

#include "data/records/PlayerModel.h"
#include "data/signals/GameSignal.h"
#include "screens/counters/CurrencyManagerUI.h"
#include "screens/home/HomeFightingScreen.h"
#include "screens/home/HomePageManager.h"
#include "support/GameTest.h"

namespace Testing {

using namespace Games::Scripts;
using namespace Games::Scripts::UI;

class HomeTest : public GameTest {
protected:
    // By its title on the page bar.
    void OpenPage(const std::string& title)
    {
        ASSERT_TRUE(Tap(*this, "Pages/" + title));
        FinishTransition();
    }

    static HomeFightingScreen& FightPage()
    {
        return *Handle<HomeFightingScreen>(UIView<HomeFightingScreen>::GetView());
    }
    static CurrencyData& Wallet() { return PlayerModel::CurrencyData(); }
    static PlayerCurrencyView& Counter(CurrencyType type)
    {
        return *CurrencyManagerUI::Instance().PCurrencies().at(type);
    }
    static std::string CounterText(CurrencyType type) { return Counter(type).playerCurrencyTxt->Text(); }
};

} // namespace Testing
