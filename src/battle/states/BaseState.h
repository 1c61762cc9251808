// A state as a component on its character's object. It takes over when the current state lists it and is willing to
// be left, and it is itself willing to be entered.
#pragma once

#include "battle/states/IState.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class BaseState : public Component, public IState {
public:
    explicit BaseState(StateID id) : stateId(id) {}

    bool CanExitState() const override { return _isCanExitState; }
    void OnCreate(BaseCharacter& character, IState::Completion complete) override;
    void OnEnterState() override { RunState(); }
    void OnExitState() override {}
    void OnDefaultState() override {}
    void RunState() override {}
    void Tick(int /*factor*/) override {}
    void TickMovement() override {}
    void UpdateTargetIfNeeded() {}

    // A state that is not is entered only by force.
    bool isExecutedByFsm = true;
    StateID stateId;
    // The states to which it may hand over.
    std::vector<StateID> canEnterToStates;

protected:
    void Animate(std::string_view animName) const;

    bool _isCanExitState = false;
    IState::Completion _onComplete;
    Handle<BaseCharacter> _myCharacter;
};

} // namespace Games::Scripts::Core::Battle
