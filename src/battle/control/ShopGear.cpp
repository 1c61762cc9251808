/*
 * Shows the fight button when a battle starts and hides it when the fight does, whether a click or
 * a hero choice began it. A click only sets the battle state; the signal that this dispatches is
 * what hides the button.
 */
#include "battle/control/ShopGear.h"

#include "battle/control/BattleController.h"
#include "data/signals/GameSignal.h"
#include "engine/canvas/Button.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/logging/LogConsole.h"

namespace Games::Scripts::Core::Battle {

void ShopGear::WhenCreated()
{
    FightBtn->onClick.AddListener(this, &ShopGear::OnClickFight);
}

void ShopGear::WhenEnabled()
{
    _listening.Add(GameSignal::Battle::OnStartBattle, this, &ShopGear::OnStartBattle);
    _listening.Add(GameSignal::Battle::OnStartFight, this, &ShopGear::OnStartFight);
}

void ShopGear::OnClickFight()
{
    LogConsole::LogInfo(*this, "Start Fight");
    BattleController::SetStateBattle(BattleState::Fighting);
}

void ShopGear::OnStartBattle() const
{
    GameExtension::Show(*FightBtn);
}

void ShopGear::OnStartFight() const
{
    GameExtension::Hide(*FightBtn);
}

} // namespace Games::Scripts::Core::Battle
