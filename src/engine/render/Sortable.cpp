/*
 * Turns layer names into ranks, which are their indices in a list held by the context. Setting an
 * unknown name appends it, so ranks follow the order of first use.
 */
#include "engine/render/Sortable.h"

#include "engine/core/Context.h"

#include <algorithm>
#include <deque>

namespace Engine {
namespace {

struct SortingLayers {
    // SortingLayer returns references into this list. A deque keeps them valid when a name is
    // added at the end, which a vector would not.
    std::deque<std::string> names{"Default"};
};

} // namespace

const std::string& Sortable::SortingLayer() const
{
    return Context::Get<SortingLayers>().names[static_cast<std::size_t>(_layerRank)];
}

void Sortable::SetSortingLayer(std::string_view name)
{
    std::deque<std::string>& names = Context::Get<SortingLayers>().names;
    _layerRank = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // For a new name the search gave the end, which is the very index it takes now: the first name
    // after "Default" gets rank 1.
    if (_layerRank == std::ssize(names)) {
        names.emplace_back(name);
    }
}

} // namespace Engine
