#include "foundation/pool/FreeClones.h"

#include <bit>

namespace Games::Scripts {

std::size_t FreeClones::NewPlace()
{
    _clones.push_back(nullptr);
    _isFree.resize((_clones.size() + BITS - 1) / BITS);
    return _clones.size() - 1;
}

void FreeClones::MarkFree(std::size_t place, SceneObject& clone)
{
    _clones.at(place) = &clone;
    _isFree[place / BITS] |= std::uint64_t{1} << (place % BITS);
    _firstWord = std::min(_firstWord, place / BITS);
}

void FreeClones::MarkTaken(std::size_t place)
{
    _clones.at(place) = nullptr;
    _isFree[place / BITS] &= ~(std::uint64_t{1} << (place % BITS));
}

SceneObject* FreeClones::First()
{
    for (; _firstWord < _isFree.size(); ++_firstWord) {
        if (const std::uint64_t word = _isFree[_firstWord]; word != 0) {
            return _clones[_firstWord * BITS + static_cast<std::size_t>(std::countr_zero(word))];
        }
    }
    return nullptr;
}

} // namespace Games::Scripts
