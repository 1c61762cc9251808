// What renderers and sorting groups share: a place in the order in which one camera draws. That order goes by sorting
// layer, then by sorting order, then from the top of the field down for those that sort by y (after those that do
// not), then from far to near, and last by which was enabled first. There is no depth buffer.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Engine {

class Sortable : public Component {
public:
    // "Default" lies lowest; other layers lie above it in the order in which they were first named.
    const std::string& SortingLayer() const;
    void SetSortingLayer(std::string_view name);
    int SortingLayerRank() const { return _layerRank; }

    int sortingOrder = 0;
    bool sortsByY = false;

private:
    int _layerRank = 0;
};

} // namespace Engine
