// Announces the character's death, plays it and returns the character to the pool. It is entered only by force.
#pragma once

#include "battle/states/BaseState.h"

namespace Games::Scripts::Core::Battle {

class BaseDieState final : public BaseState {
public:
    static constexpr float DYING_TIME = 0.5F;

    BaseDieState() : BaseState(StateID::Die) { isExecutedByFsm = false; }

    bool CanEnterState() const override { return true; }
    void RunState() override;
    void OnExitState() override;
    void OnDefaultState() override { _isCanExitState = true; }
    void OnCompleteState();

private:
    Routine IEComplete();
};

} // namespace Games::Scripts::Core::Battle
