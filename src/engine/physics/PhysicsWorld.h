// Knows the enabled colliders and bodies, and runs the physics' part of a frame. The context owns it. It is the
// engine's own: the game goes through `Physics`, `Collider` and `PhysicsBody`.
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class BackgroundJob;
class Collider;
class PhysicsBody;
class Simulation;

class PhysicsWorld final {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Get();

    // Both return the newcomer's serial number.
    std::uint64_t Add(Collider& collider);
    std::uint64_t Add(PhysicsBody& body);
    void Remove(Collider& collider) { std::erase(_colliders, &collider); }
    void Remove(PhysicsBody& body) { std::erase(_bodies, &body); }

    // In the order of their enabling.
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    // Tells the triggers what has entered them since the last frame.
    void Update(float seconds);
    // The bodies move through the frame's time on a worker thread, while the frame is drawn. In between, the game
    // must not run: nothing of the scene changes then, but nothing of the simulation may be touched either.
    void BeginMoving(float seconds);
    // Waits for the move, and shows the bodies where it has left them.
    void FinishMoving();

    Vector3 gravity{0, -9.81F, 0};

private:
    // The serial numbers of two colliders, the lower first.
    using Overlap = std::pair<std::uint64_t, std::uint64_t>;

    void NotifyTriggers();

    std::vector<Collider*> _colliders;
    std::vector<PhysicsBody*> _bodies;
    std::uint64_t _lastSerial = 0;
    // Sorted.
    std::vector<Overlap> _overlaps;
    // There only while some body is free to move.
    std::unique_ptr<Simulation> _simulation;
    struct Scratch;
    std::unique_ptr<Scratch> _scratch;
    // Last, so that a move in progress ends before anything that it works on.
    std::unique_ptr<BackgroundJob> _moving;
};

} // namespace Engine
