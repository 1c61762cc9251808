// Asking memory ahead for what a loop will reach a few turns later. A busy frame's update waits on memory more than on
// anything else, so the loops over its thousands of components and timelines ask for each one while those before it
// run.
#pragma once

#include <cstddef>

namespace Engine::Prefetch {

// How many turns ahead a loop asks.
constexpr std::size_t AHEAD = 4;

// Asks for every cache line of the object.
template <class T>
void Whole(const T& object)
{
    constexpr std::size_t CACHE_LINE = 64;
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += CACHE_LINE) {
        __builtin_prefetch(bytes + offset);
    }
}

} // namespace Engine::Prefetch
