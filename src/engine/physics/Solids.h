// What stands for the scene's colliders and bodies in Bullet's world, for as long as each of these lives. The
// simulation owns them. Private to the physics.
#pragma once

#include "engine/physics/BulletTypes.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class PhysicsBody;

// A collider that only the game moves: one with no body, or with a kinematic one.
class FixedSolid final {
public:
    FixedSolid(btDiscreteDynamicsWorld& world, const Volume& volume);
    ~FixedSolid() { _world.removeCollisionObject(&_object); }

    bool IsAt(const Volume& volume) const;

private:
    btDiscreteDynamicsWorld& _world;
    Volume _volume;
    std::unique_ptr<btConvexShape> _shape;
    btCollisionObject _object;
};

// A body that is free to move, with its enabled colliders.
class MovingSolid final {
public:
    MovingSolid(btDiscreteDynamicsWorld& world, PhysicsBody& body);
    ~MovingSolid() { _world.removeRigidBody(&_rigid); }

    // Takes on whatever the game has done to the body or its object since the last frame.
    void Follow(std::span<const Collider* const> colliders, Vector3 gravity);
    void Wake() { _rigid.activate(); }
    // Touches nothing of the scene.
    void BeginStep();
    // Places the object that far from where the last step began to where it ended.
    void Show(float share);

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;

        bool operator==(const Pose&) const = default;
    };

    Pose LocalPose() const;
    Pose SimulatedPose() const;
    void Reshape(std::span<const Collider* const> colliders);
    btCollisionShape* BuildShape(std::span<const Collider* const> colliders);
    void TakeSettings(Vector3 gravity);

    btDiscreteDynamicsWorld& _world;
    PhysicsBody& _body;

    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::uint64_t> _shapedColliders;
    std::optional<Vector3> _shapedScale;
    btRigidBody _rigid;

    // The body's, as the game had set it when the frame's steps began.
    float _maxAngularSpeed = 0;
    Pose _stepStart;
    // Where it left the object. If that is elsewhere now, the game has moved it.
    std::optional<Pose> _shown;
    std::optional<Vector3> _gravity;
};

} // namespace Engine
