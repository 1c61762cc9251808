/*
 * Stops the character, sends the death signal and at once starts the routine that plays the
 * animation and then calls OnDisappear.
 */
#include "battle/states/BaseDieState.h"

#include "battle/characters/BaseCharacter.h"
#include "data/signals/GameSignal.h"

namespace Games::Scripts::Core::Battle {

void BaseDieState::RunState()
{
    _isCanExitState = false;
    _myCharacter->ResetMovement();
    GameSignal::Battle::OnCharacterDead.Dispatch(*_myCharacter);
    OnExitState();
}

void BaseDieState::OnExitState()
{
    OnCompleteState();
    // Dying stays closed to leaving until OnDefaultState opens it again.
    _isCanExitState = false;
}

void BaseDieState::OnCompleteState()
{
    StartRoutine(IEComplete());
}

Routine BaseDieState::IEComplete()
{
    Animate("Die");
    co_await Seconds(DYING_TIME);
    _myCharacter->OnDisappear();
}

} // namespace Games::Scripts::Core::Battle
