/*
 * Passes the movement step to the state machine of each listed enemy in every frame, regardless of
 * which enemies get a state tick.
 */
#include "battle/states/CharacterMovementUpdater.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/control/BattleController.h"
#include "battle/states/BaseCharacterStateMachine.h"

namespace Games::Scripts::Core::Battle {

void CharacterMovementUpdater::Update()
{
    for (const Handle<BaseCharacter>& enemy : BattleController::CharacterEnemys()) {
        enemy->Fsm().TickMovement();
    }
}

} // namespace Games::Scripts::Core::Battle
