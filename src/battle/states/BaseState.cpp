/*
 * Gives the states their character, a completion callback and one shared cross-fade time. OnCreate
 * must come before Animate, which plays on the character stored there.
 */
#include "battle/states/BaseState.h"

#include "battle/characters/BaseCharacter.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr float CROSS_FADE_TIME = 0.2F;

} // namespace

void BaseState::OnCreate(BaseCharacter& character, IState::Completion complete)
{
    _myCharacter = character;
    _onComplete = std::move(complete);
}

void BaseState::Animate(std::string_view animName) const
{
    _myCharacter->CrossFade(animName, CROSS_FADE_TIME);
}

} // namespace Games::Scripts::Core::Battle
