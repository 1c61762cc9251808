/*
 * Keeps objects in order in a vector where a removed object leaves a null place. Each object
 * stores its own place, which Take uses to find it without a search. A place equals an index only
 * while there are no gaps, so the methods that deal in indexes call CloseGaps first.
 */
#include "engine/scene/ChildList.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

ChildList::Iterator::Iterator(const ChildList& list, std::size_t place) : _list(&list), _place(place)
{
    // Rests on an object or past the end, never on a gap: stepping on from A in [A, null, B] lands
    // on B.
    while (_place < _list->_places.size() && _list->_places[_place] == nullptr) {
        ++_place;
    }
}

ChildList::Iterator& ChildList::Iterator::operator++()
{
    *this = Iterator(*_list, _place + 1);
    return *this;
}

ChildList::Iterator ChildList::Iterator::operator++(int)
{
    const Iterator before = *this;
    ++*this;
    return before;
}

ChildList::ChildList() = default;
ChildList::~ChildList() = default;

SceneObject& ChildList::At(int index) const
{
    CloseGaps();
    return *_places.at(static_cast<std::size_t>(index));
}

int ChildList::IndexOf(const SceneObject& object) const
{
    CloseGaps();
    return static_cast<int>(object._place);
}

SceneObject& ChildList::Add(std::unique_ptr<SceneObject> object)
{
    // Closes up here rather than in Take, since objects may leave during a walk. With 10 places, 5
    // gaps trigger it and 4 do not.
    if (_gaps > 0 && _gaps >= _places.size() - _gaps) {
        CloseGaps();
    }
    object->_place = _places.size();
    return *_places.emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> ChildList::Take(SceneObject& object)
{
    // A taken object keeps its old place number, so taking it twice is caught here.
    if (object._place >= _places.size() || _places[object._place].get() != &object) {
        throw std::logic_error("\"" + object.Name() + "\" is not where its list keeps it");
    }
    std::unique_ptr<SceneObject> taken = std::move(_places[object._place]);
    ++_gaps;
    // Trailing gaps go at once, so the last place is always filled: taking C from [A, null, C]
    // leaves [A] and no gaps.
    while (!_places.empty() && _places.back() == nullptr) {
        _places.pop_back();
        --_gaps;
    }
    return taken;
}

void ChildList::Move(SceneObject& object, int index)
{
    CloseGaps();
    const auto from = _places.begin() + static_cast<std::ptrdiff_t>(object._place);
    const auto to = _places.begin() + std::clamp(index, 0, Count() - 1);
    if (from < to) {
        // Moving A to index 2 in [A, B, C, D] gives [B, C, A, D]; the other branch does the same
        // towards the front.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    // Only the places between the two ends have changed hands.
    for (auto place = std::min(from, to); place <= std::max(from, to); ++place) {
        (*place)->_place = static_cast<std::size_t>(place - _places.begin());
    }
}

void ChildList::CloseGaps() const
{
    if (_gaps == 0) {
        return;
    }
    std::erase(_places, nullptr);
    for (std::size_t place = 0; place < _places.size(); ++place) {
        _places[place]->_place = place;
    }
    _gaps = 0;
}

} // namespace Engine
