// Where agents may walk while it is enabled: a rectangle of the x-y plane with a hole in it, both measured from where
// its object stands at that moment. There is one at a time; without one the ground is open.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class WalkableField final : public Component {
public:
    static constexpr Rect DEFAULT_BOUNDS{{-64, -64}, {64, 64}};

    explicit WalkableField(Rect initialHole = {}) : hole(initialHole) {}

    Rect bounds = DEFAULT_BOUNDS;
    // Lies within the bounds, or is empty.
    Rect hole;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Engine
