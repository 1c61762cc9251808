#include "engine/core/Context.h"

#include <stdexcept>

namespace Engine {

Context::Context()
{
    if (_current != nullptr) {
        throw std::logic_error("Only one application can run at a time");
    }
    _current = this;
}

Context::~Context()
{
    // A state that ends may still reach for another, which then joins the list and ends in its turn.
    while (!_madeOrder.empty()) {
        const std::size_t slot = _madeOrder.back();
        _madeOrder.pop_back();
        const std::shared_ptr<void> ending = std::move(_states[slot]);
    }
    _current = nullptr;
}

std::size_t Context::NewSlot()
{
    static std::size_t count = 0;
    return count++;
}

void Context::ThrowNotRunning()
{
    throw std::logic_error("No application is running");
}

void* Context::Keep(std::size_t slot, std::shared_ptr<void> state)
{
    if (slot >= _current->_states.size()) {
        _current->_states.resize(slot + 1);
    }
    _current->_states[slot] = std::move(state);
    _current->_madeOrder.push_back(slot);
    return _current->_states[slot].get();
}

} // namespace Engine
