// Refers to one life of a target. It reads as empty, and so as dead, once the target has been spawned again.
#pragma once

#include "battle/targeting/ITargetAble.h"

namespace Games::Scripts::Core::Battle {

class TargetRef final {
public:
    TargetRef() = default;
    TargetRef(ITargetAble* target) : _target(target), _lifeId(target != nullptr ? target->LifeId() : 0) {}
    TargetRef(ITargetAble& target) : TargetRef(&target) {}

    // The target, alive or dead, for as long as it is the same one.
    ITargetAble* Get() const { return _target && _target->LifeId() == _lifeId ? _target.Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    ITargetAble& operator*() const { return *operator->(); }

    ITargetAble* operator->() const
    {
        if (Get() == nullptr) {
            ThrowEmptyHandle();
        }
        return _target.Get();
    }

    bool IsAlive() const { return Get() != nullptr && !_target->IsDie(); }
    // Whether it was given a target, whatever has become of that since.
    bool WasSet() const { return static_cast<bool>(_target); }

    friend bool operator==(const TargetRef& left, const TargetRef& right) { return left.Get() == right.Get(); }

private:
    Handle<ITargetAble> _target;
    unsigned _lifeId = 0;
};

} // namespace Games::Scripts::Core::Battle
