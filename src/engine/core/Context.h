// The home of all process-wide state. The application owns the one context; whatever the engine or the game would keep
// in a static lives here instead, so that stopping the application leaves nothing behind for the next one.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Context final {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The one T of the running application, made on first use. States end in the reverse order of their making.
    template <class T>
    static T& Get()
    {
        static const std::size_t slot = NewSlot();
        return Get<T>(slot);
    }

    // The same for a T of which there are several, told apart by slots from `NewSlot`.
    template <class T>
    static T& Get(std::size_t slot)
    {
        void* state = Find(slot);
        return *static_cast<T*>(state != nullptr ? state : Make<T>(slot));
    }

    static std::size_t NewSlot();

private:
    // Here, since a frame asks for the clocks alone a million times.
    static void* Find(std::size_t slot)
    {
        if (_current == nullptr) {
            ThrowNotRunning();
        }
        return slot < _current->_states.size() ? _current->_states[slot].get() : nullptr;
    }

    // Out of the way of the lookup, which is then short enough to cost next to nothing wherever it is inlined.
    template <class T>
    [[gnu::noinline, gnu::cold]] static void* Make(std::size_t slot)
    {
        return Keep(slot, std::make_shared<T>());
    }

    [[noreturn]] static void ThrowNotRunning();
    static void* Keep(std::size_t slot, std::shared_ptr<void> state);

    static inline Context* _current = nullptr;
    std::vector<std::shared_ptr<void>> _states;
    std::vector<std::size_t> _madeOrder;
};

} // namespace Engine
