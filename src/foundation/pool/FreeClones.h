// The free clones of one template, by their places in the order in which they were made. The first free one is found
// by a bit for each clone, from where the last search left off, so that a pool with two thousand clones in use finds
// its one free clone at once.
#pragma once

#include "foundation/Prelude.h"

#include <cstdint>
#include <vector>

namespace Games::Scripts {

class FreeClones final {
public:
    // The place of a clone made after all the others.
    std::size_t NewPlace();

    void MarkFree(std::size_t place, SceneObject& clone);
    void MarkTaken(std::size_t place);

    // The free one made first, if there is one.
    SceneObject* First();

    // Whether a clone of the template has been destroyed since the last spawn.
    bool hasLost = false;

private:
    static constexpr std::size_t BITS = 64;

    std::vector<SceneObject*> _clones; // the free ones, by place
    std::vector<std::uint64_t> _isFree;
    // No word before this one has a free clone.
    std::size_t _firstWord = 0;
};

} // namespace Games::Scripts
