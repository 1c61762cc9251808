/*
 * Halts the character and plays its idle animation, refusing entry to the dead and while already
 * idle.
 */
#include "battle/states/BaseIdleState.h"

#include "battle/characters/BaseCharacter.h"

namespace Games::Scripts::Core::Battle {

bool BaseIdleState::CanEnterState() const
{
    return !_myCharacter->IsDie() && !_isOnIdle;
}

void BaseIdleState::RunState()
{
    _isOnIdle = true;
    _myCharacter->ResetMovement();
    Animate("Idle");
}

} // namespace Games::Scripts::Core::Battle
