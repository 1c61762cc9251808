/*
 * Swaps two panels on the signals that begin and end a battle, showing one as it hides the other.
 * It listens only while enabled, so a signal sent in between is missed and the panels keep their
 * last state.
 */
#include "screens/home/HomeScreen.h"

#include "data/signals/GameSignal.h"
#include "ui/ShowGroup.h"

namespace Games::Scripts::UI {

void HomeScreen::WhenCreated()
{
    ShowPanel(false);
}

void HomeScreen::WhenEnabled()
{
    _subscriptions.Add(GameSignal::Battle::OnBeginStartBattle, this, &HomeScreen::OnBeginStartBattle);
    _subscriptions.Add(GameSignal::Battle::OnEndBattle, this, &HomeScreen::OnEndBattle);
}

void HomeScreen::WhenDisabled()
{
    _subscriptions.RemoveAll();
}

void HomeScreen::GotoBattle()
{
    Log::Info("Goto Battle");
}

void HomeScreen::OnBeginStartBattle(int /*level*/)
{
    ShowPanel(true);
}

void HomeScreen::OnEndBattle()
{
    ShowPanel(false);
}

void HomeScreen::ShowPanel(bool isInBattle) const
{
    SetShown(*waitBattleScreen, !isInBattle);
    SetShown(*battleScreen, isInBattle);
}

} // namespace Games::Scripts::UI
