// One state of a character's state machine.
#pragma once

#include <functional>
#include <string_view>

namespace Games::Scripts::Core::Battle {

class BaseCharacter;
class BaseState;

class IState {
public:
    enum class StateID { Die, Attack, Move, Idle };

    struct EventNames {
        static constexpr std::string_view AttackEvent = "Attack";
        static constexpr std::string_view Show = "show";
    };

    using Completion = std::function<void(BaseState&)>;

    virtual ~IState() = default;

    virtual bool CanEnterState() const = 0;
    virtual bool CanExitState() const = 0;

    virtual void OnCreate(BaseCharacter& character, Completion complete) = 0;
    virtual void OnEnterState() = 0;
    // The state has done its work.
    virtual void OnExitState() = 0;
    // Another state is taking over.
    virtual void OnDefaultState() = 0;
    virtual void RunState() = 0;

    // For every state, current or not. `factor` is the number of frames that the tick stands for.
    virtual void Tick(int factor) = 0;
    // Every frame, for the current state.
    virtual void TickMovement() = 0;
};

} // namespace Games::Scripts::Core::Battle
