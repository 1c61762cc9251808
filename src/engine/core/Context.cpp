#include "engine/core/Context.h"

#include <stdexcept>

namespace Engine {
namespace {

Context* current = nullptr;

} // namespace

Context::Context()
{
    if (current != nullptr) {
        throw std::logic_error("Only one application can run at a time");
    }
    current = this;
}

Context::~Context()
{
    // A state that ends may still reach for another, which then joins the list and ends in its turn.
    while (!_madeOrder.empty()) {
        const std::size_t slot = _madeOrder.back();
        _madeOrder.pop_back();
        const std::shared_ptr<void> ending = std::move(_states[slot]);
    }
    current = nullptr;
}

std::size_t Context::NewSlot()
{
    static std::size_t count = 0;
    return count++;
}

void* Context::Find(std::size_t slot)
{
    if (current == nullptr) {
        throw std::logic_error("No application is running");
    }
    return slot < current->_states.size() ? current->_states[slot].get() : nullptr;
}

void* Context::Keep(std::size_t slot, std::shared_ptr<void> state)
{
    if (slot >= current->_states.size()) {
        current->_states.resize(slot + 1);
    }
    current->_states[slot] = std::move(state);
    current->_madeOrder.push_back(slot);
    return current->_states[slot].get();
}

} // namespace Engine
