// Questions about the colliders, and the settings of the simulation. A query sees every enabled collider, triggers too,
// where its object is at this moment.
#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <span>

namespace Engine {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vector3 point{0};
    float distance = 0;
};

namespace Physics {

// Bodies move in steps of this much scaled time, and are shown between their last two places.
constexpr float STEP = 0.02F;

// Fills the buffer with the colliders that touch the sphere, in the order of their enabling, until it is full. Returns
// the part that it filled; the pointers are good until the end of the frame.
std::span<Collider*> CollidersInSphere(Vector3 center, float radius, std::span<Collider*> buffer);

// The nearest collider that the ray enters.
std::optional<RayHit> CastRay(Vector3 origin, Vector3 direction);

// At first (0, -9.81, 0).
void SetGravity(Vector3 gravity);

// For the application: tells the triggers what has entered them since the last frame.
void Update();
// For the application, around the drawing of a frame: the bodies move through the frame's scaled time meanwhile.
void BeginMoving();
void FinishMoving();

} // namespace Physics
} // namespace Engine
