// A sphere or a box that follows its object, scale included: `object.Add<Collider>(Sphere{0.5F})`. Queries and triggers
// find it while it is enabled. Unless it is a trigger it is also solid: it belongs to the physics body on its object or
// above it, and without one it is a wall or a floor.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <cstdint>
#include <variant>

namespace Engine {

struct Sphere {
    float radius = 0.5F;
};

// Give a floor a few units of thickness, or what falls fast may pass through it.
struct Box {
    Vector3 size{1};
};

class Collider final : public Component {
public:
    using Shape = std::variant<Sphere, Box>;

    explicit Collider(Shape initialShape, Vector3 initialCenter = Vector3(0))
        : shape(initialShape), center(initialCenter)
    {
    }

    Shape shape;
    // In the object's own space.
    Vector3 center;
    bool isTrigger = false;

    // With the other collider, when the two have begun to overlap and either is a trigger. Neither needs a body.
    Signal<Collider&> OnEntered;

    // Differs for every collider, and each time that it is enabled.
    std::uint64_t Serial() const { return _serial; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::uint64_t _serial = 0;
};

} // namespace Engine
