/*
 * Sets the picture's visibility anew each frame, hiding it when the effect has no target or a dead
 * one.
 */
#include "battle/status/StatusMark.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/status/BaseStatusEffect.h"

namespace Games::Scripts::Core::Battle {

void StatusMark::LateUpdate()
{
    const BaseCharacter* target = effect->Target();
    picture->SetActive(target != nullptr && !target->IsDie());
}

} // namespace Games::Scripts::Core::Battle
