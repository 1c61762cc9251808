/*
 * Numbers layers by the position of their names in a shared list that only grows, so a number
 * stays valid once given. A mask sets one bit for each number.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Context.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// One for each bit of a LayerMask.
constexpr std::size_t MAX_LAYERS = 32;

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

} // namespace

Layer LayerNamed(std::string_view name)
{
    auto& names = Context::Get<LayerNames>().names;
    // An unknown name yields the list's size, so reaching 32 means that the list is full and the
    // name is not in it.
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (index == MAX_LAYERS) {
        throw std::length_error("No room for the layer " + std::string(name));
    }
    if (index == names.size()) {
        names.emplace_back(name);
    }
    return static_cast<Layer>(index);
}

LayerMask::LayerMask(std::initializer_list<std::string_view> names) : _bits(0)
{
    for (const std::string_view name : names) {
        // Names numbered 0 and 3 give 1 | 8 = 9. A new name is added to the list here too.
        _bits |= 1U << static_cast<unsigned>(LayerNamed(name));
    }
}

} // namespace Engine
