/*
 * Remembers the sorting group's order and layer at creation, and writes both together with the
 * enabled flag in Sort, so that a release restores what a press changed.
 */
#include "battle/control/LayoutViewGearItem.h"

#include "engine/render/SortingGroup.h"

namespace Games::Scripts::Core::Battle {

void LayoutViewGearItem::WhenCreated()
{
    _sortingGroup = Object().Get<SortingGroup>();
    _defaultOrder = _sortingGroup->sortingOrder;
    _defaultLayer = _sortingGroup->SortingLayer();
}

void LayoutViewGearItem::Sort(bool isGrouped, std::string_view layer, int order) const
{
    _sortingGroup->SetEnabled(isGrouped);
    _sortingGroup->sortingOrder = order;
    _sortingGroup->SetSortingLayer(layer);
}

} // namespace Games::Scripts::Core::Battle
