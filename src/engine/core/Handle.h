// Handles: references that own nothing and read as empty once their target has been destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

// Tells whether something is still alive, also after its memory is gone. A default one is tied to nothing.
class Lifeline final {
public:
    Lifeline() = default;

    bool IsAlive() const { return _alive != nullptr && *_alive; }
    bool HasEnded() const { return _alive != nullptr && !*_alive; }
    bool operator==(const Lifeline&) const = default;
    // Asks for the flag ahead of a look at it, in a loop over many that would otherwise wait on each.
    void Prefetch() const { __builtin_prefetch(_alive.get()); }

private:
    friend class Tracked;
    std::shared_ptr<bool> _alive;
};

// The base of whatever can be held by a handle, or own a tween, a routine or a listener.
class Tracked {
public:
    Tracked() { _life._alive = std::make_shared<bool>(true); }
    virtual ~Tracked() { EndLife(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const Lifeline& Life() const { return _life; }

protected:
    void EndLife() const { *_life._alive = false; }

private:
    Lifeline _life;
};

[[noreturn]] void ThrowEmptyHandle();

// T is a tracked class or an interface that one implements. It may be incomplete where the handle is only declared.
template <class T>
class Handle final {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : _target(target)
    {
        if (target != nullptr) {
            _life = dynamic_cast<const Tracked&>(*target).Life();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : Handle(&target)
    {
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get())
    {
    }

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!_life.IsAlive()) {
            ThrowEmptyHandle();
        }
        return _target;
    }

    friend bool operator==(const Handle& left, const Handle& right) { return left.Get() == right.Get(); }

    // Asks for the target and its flag without looking at either, so a target that is gone is no harm.
    void Prefetch() const
    {
        _life.Prefetch();
        __builtin_prefetch(_target);
    }

private:
    T* _target = nullptr;
    Lifeline _life;
};

} // namespace Engine
