/*
 * Keeps the current, previous and blocked next state of a character and moves between them.
 * TrySetState asks both sides for leave, while SetState and the forced calls built on it do not.
 * OnCreate must come first, since it gives the states their character and sets the first current
 * one.
 */
#include "battle/states/BaseCharacterStateMachine.h"

#include "battle/characters/BaseCharacter.h"

#include <stdexcept>

namespace Games::Scripts::Core::Battle {
namespace {

IState::StateID IdOf(const Handle<BaseState>& state)
{
    return state->stateId;
}

} // namespace

void BaseCharacterStateMachine::OnCreate(BaseCharacter& character)
{
    _myCharacter = character;
    _isUpdateTick = false;
    for (const Handle<BaseState>& state : heroStates) {
        state->OnCreate(character, [this](BaseState& completed) { OnCompleteState(completed); });
    }
    // Comes after the loop, because entering a state already needs the character it was given
    // there.
    ForceSetState(StateID::Idle);
}

BaseState& BaseCharacterStateMachine::GetState(StateID id) const
{
    const auto found = std::ranges::find(heroStates, id, IdOf);
    if (found == heroStates.end()) {
        throw std::out_of_range("\"" + Object().Name() + "\" has no state " + std::to_string(static_cast<int>(id)));
    }
    return **found;
}

void BaseCharacterStateMachine::AddState(BaseState& state)
{
    heroStates.emplace_back(state);
    // An insertion sort, which keeps states of one id in their order.
    for (auto next = heroStates.begin(); next != heroStates.end(); ++next) {
        // Sorts the whole list, as the authored part may be unordered too. With ids 0, 2, 1 the
        // last is rotated in before the 2.
        std::rotate(std::ranges::upper_bound(heroStates.begin(), next, IdOf(*next), {}, IdOf), next, next + 1);
    }
}

bool BaseCharacterStateMachine::IsCanSetState(const BaseState& state) const
{
    const std::vector<StateID>& successors = _currentState->canEnterToStates;
    return std::ranges::find(successors, state.stateId) != successors.end() && _currentState->CanExitState()
           && state.CanEnterState();
}

bool BaseCharacterStateMachine::IsCanSetStates(std::span<const BaseState* const> states) const
{
    return _currentState->CanExitState() && std::ranges::any_of(states, [this](const BaseState* state) {
               return state->stateId != _currentState->stateId && state->CanEnterState();
           });
}

bool BaseCharacterStateMachine::TrySetState(BaseState& state)
{
    if (IsCanSetState(state)) {
        SetState(state);
        return true;
    }
    // Noted only when the current state alone refuses to be left. A state that cannot be entered
    // now is not remembered.
    if (state.CanEnterState() && !_currentState->CanExitState()) {
        SetNextState(&state);
    }
    return false;
}

// The old state is called off before the records move, and the new one is entered last, when they
// already name it. Forcing the current state on itself therefore resets and restarts it.
void BaseCharacterStateMachine::SetState(BaseState& state)
{
    if (_currentState) {
        _currentState->OnDefaultState();
    }
    SetPreviousState(CurrentState());
    SetCurrentState(&state);
    SetNextState(nullptr);
    state.OnEnterState();
}

void BaseCharacterStateMachine::ForceSetStateClick(BaseState& state)
{
    if (state.CanExitState()) {
        SetState(state);
    }
}

void BaseCharacterStateMachine::Tick(int factor)
{
    if (!_isUpdateTick) {
        return;
    }
    for (const Handle<BaseState>& state : heroStates) {
        if (state->isExecutedByFsm) {
            // Tried before its own tick, so a cooldown that runs out in this pass opens the state
            // in the next. States that are not current are ticked as well.
            TrySetState(*state);
            state->Tick(factor);
        }
    }
}

void BaseCharacterStateMachine::TickMovement() const
{
    if (_isUpdateTick && _currentState) {
        _currentState->TickMovement();
    }
}

} // namespace Games::Scripts::Core::Battle
