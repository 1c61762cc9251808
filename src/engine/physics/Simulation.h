// Bullet's world, kept as a mirror of the scene's bodies and solid colliders. The physics world owns it, and has one
// only while something can move. Private to the physics.
#pragma once

#include "engine/physics/Solids.h"

#include <map>

namespace Engine {

class Simulation final {
public:
    Simulation();

    // Adds, changes and removes solids until they match the scene. It comes before every `Advance`.
    void Mirror(std::span<PhysicsBody* const> bodies, std::span<Collider* const> colliders, Vector3 gravity);
    // Takes as many whole steps as are due. It touches nothing of the scene, so it may run on a worker thread.
    void Advance(float seconds);
    // Places the bodies' objects between their last two steps.
    void Show();

private:
    // Both say whether something has gone that a sleeping body may have been resting on.
    bool MirrorMoving(std::span<PhysicsBody* const> bodies);
    bool MirrorFixed(std::span<const Collider* const> colliders);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    struct Mover {
        Mover(btDiscreteDynamicsWorld& world, PhysicsBody& body) : solid(world, body) {}

        MovingSolid solid;
        std::vector<const Collider*> colliders;
    };

    // By serial number, which makes their order the same in every run.
    std::map<std::uint64_t, Mover> _moving;
    std::map<std::uint64_t, FixedSolid> _fixed;
    float _unspentTime = 0;
};

} // namespace Engine
