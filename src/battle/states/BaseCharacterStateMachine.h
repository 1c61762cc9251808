// Decides which of a character's states is the current one. It sits on the character's object and does nothing by
// itself: the frame driver ticks it, and the movement updater moves it.
#pragma once

#include "battle/states/BaseState.h"

#include <span>

namespace Games::Scripts::Core::Battle {

class BaseCharacterStateMachine final : public Component {
public:
    using StateID = IState::StateID;

    // Leaves it idle, and not ticking.
    void OnCreate(BaseCharacter& character);

    BaseCharacter* MyCharacter() const { return _myCharacter.Get(); }
    BaseState* CurrentState() const { return _currentState.Get(); }
    BaseState* PreviousState() const { return _previousState.Get(); }
    // A state that would have taken over had the current one been willing to be left.
    BaseState* NextState() const { return _nextState.Get(); }
    // These three only record. `SetState` also tells the states.
    void SetCurrentState(BaseState* state) { _currentState = state; }
    void SetPreviousState(BaseState* state) { _previousState = state; }
    void SetNextState(BaseState* state) { _nextState = state; }

    // Throws when it has no such state.
    BaseState& GetState(StateID id) const;
    // Also puts the states in the order of their ids.
    void AddState(BaseState& state);

    bool IsCanSetState(const BaseState& state) const;
    // Whether the current state can be left for another of these, listed or not.
    bool IsCanSetStates(std::span<const BaseState* const> states) const;
    bool TrySetState(BaseState& state);
    bool TrySetState(StateID id) { return TrySetState(GetState(id)); }

    void SetState(BaseState& state);
    void ForceSetState(BaseState& state) { SetState(state); }
    void ForceSetState(StateID id) { SetState(GetState(id)); }
    // Only when the new state would itself be willing to be left.
    void ForceSetStateClick(BaseState& state);
    void ForceSetStateClick(StateID id) { ForceSetStateClick(GetState(id)); }
    void ForceStateButDontChangeState(StateID id) const { GetState(id).OnEnterState(); }
    void OnCompleteState(BaseState& /*state*/) {}

    bool IsUpdateTick() const { return _isUpdateTick; }
    void OnActiveUpdateTick() { _isUpdateTick = true; }
    void OnInactiveUpdateTick() { _isUpdateTick = false; }

    // Offers each state its turn, in their authored order; the last one to take over stands.
    void Tick(int factor);
    void TickMovement() const;

    std::vector<Handle<BaseState>> heroStates;

private:
    bool _isUpdateTick = false;
    Handle<BaseCharacter> _myCharacter;
    Handle<BaseState> _currentState;
    Handle<BaseState> _previousState;
    Handle<BaseState> _nextState;
};

} // namespace Games::Scripts::Core::Battle
