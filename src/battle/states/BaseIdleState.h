// Standing still: before the first step, between two attacks and while frozen.
#pragma once

#include "battle/states/BaseState.h"

namespace Games::Scripts::Core::Battle {

class BaseIdleState final : public BaseState {
public:
    BaseIdleState() : BaseState(StateID::Idle) {}

    bool CanEnterState() const override;
    bool CanExitState() const override { return true; }
    void RunState() override;
    void OnExitState() override { _isOnIdle = false; }
    void OnDefaultState() override { _isOnIdle = false; }

private:
    bool _isOnIdle = false;
};

} // namespace Games::Scripts::Core::Battle
