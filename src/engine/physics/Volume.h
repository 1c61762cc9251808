// The space that a collider takes up in the world at one moment, and the tests between such spaces.
#pragma once

#include "engine/math/Quaternion.h"

#include <optional>

namespace Engine {

class Collider;

struct Volume {
    static Volume Of(const Collider& collider);
    static Volume Ball(Vector3 center, float radius) { return {center, radius, Vector3(radius)}; }

    bool Touches(const Volume& other) const
    {
        const Vector3 gap = other.center - center;
        const float range = reach + other.reach;
        const bool isInRange = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z <= range * range;
        return isInRange && ((!isBox && !other.isBox) || TouchesExactly(other));
    }

    // How far the ray travels before it enters. `direction` is of unit length.
    std::optional<float> RayDistance(Vector3 origin, Vector3 direction) const;

    Vector3 center{0};
    // The radius of the smallest sphere around it, which settles most tests cheaply.
    float reach = 0;
    Vector3 halfSize{0};
    Quaternion rotation;
    bool isBox = false;

private:
    bool TouchesExactly(const Volume& other) const;
};

} // namespace Engine
