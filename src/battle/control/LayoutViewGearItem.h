// Lifts a gear item above its neighbours while it is pressed, through the sorting group on its object.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SortingGroup;
}

namespace Games::Scripts::Core::Battle {

class LayoutViewGearItem final : public Component {
public:
    void OnPointerDown() const { Sort(true, selectedlayer, selectedOrder); }
    void OnPointerUp() const { Sort(false, _defaultLayer, _defaultOrder); }

    std::string selectedlayer = "Ui";
    int selectedOrder = 100;

private:
    void WhenCreated() override;
    void Sort(bool isGrouped, std::string_view layer, int order) const;

    Handle<SortingGroup> _sortingGroup;
    int _defaultOrder = 0;
    std::string _defaultLayer;
};

} // namespace Games::Scripts::Core::Battle
