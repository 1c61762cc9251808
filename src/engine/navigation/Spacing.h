// How a walker keeps its distance in a crowd. Detour's own avoidance makes late arrivals queue short of their goal, and
// its separation cannot see gaps ahead; here a walker only ever steps sideways, towards where the crowd is thinnest.
#pragma once

#include "engine/math/Vector.h"

#include <span>

namespace Engine {

struct Footprint {
    Vector2 position;
    float separation;
    bool isStanding;
};

// For one of the crowd: the velocity across its way to the destination, as a share of its speed and well below 1.
// `middle` is that of the field's hole, around which the crowd gathers.
Vector2 Sidestep(std::span<const Footprint> crowd, std::size_t walker, Vector2 destination, Vector2 middle);

} // namespace Engine
