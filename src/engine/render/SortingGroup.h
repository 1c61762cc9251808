// While it is enabled, the renderers on and under its object are drawn together at the group's place in the order, and
// their own places count only among themselves. Groups may nest.
#pragma once

#include "engine/render/Sortable.h"

namespace Engine {

class SortingGroup final : public Sortable {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Engine
