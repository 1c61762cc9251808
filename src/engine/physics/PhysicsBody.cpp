/*
 * Turns impulses into changes of speed, and enters the body in the world while it is enabled. The
 * setters mark the body as changed, which is how the simulation learns of a new speed.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Volume.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void PhysicsBody::SetAngularVelocity(Vector3 velocity)
{
    // Caps the length and keeps the axis: under a limit of 12, (0, 20, 0) becomes (0, 12, 0).
    Change(_angularVelocity, MoveTowards(Vector3(0), velocity, maxAngularSpeed));
}

void PhysicsBody::AddImpulse(Vector3 impulse)
{
    if (!_isKinematic) {
        SetVelocity(_velocity + impulse / mass);
    }
}

void PhysicsBody::AddSpinImpulse(Vector3 impulse)
{
    if (!_isKinematic) {
        const Quaternion rotation = Object().Rotation();
        // Inertia is given about the body's own axes, so the impulse is turned into them, divided,
        // and turned back.
        SetAngularVelocity(_angularVelocity + rotation * ((rotation.Inverse() * impulse) / Inertia()));
    }
}

Vector3 PhysicsBody::Inertia() const
{
    // Keeps the inertia above zero for a body without colliders, as AddSpinImpulse divides by it.
    constexpr float LEAST_HALF_SIZE = 0.05F;
    const Quaternion toOwnAxes = Object().Rotation().Inverse();
    Vector3 halfSize(LEAST_HALF_SIZE);
    for (const Collider* collider : Object().FindAllInChildren<Collider>()) {
        const Volume volume = Volume::Of(*collider);
        const Vector3 offset = toOwnAxes * (volume.center - Object().Position());
        for (int axis = 0; axis < 3; ++axis) {
            // The box stays centred on the object, so a half size of 0.5 at an offset of 1 counts
            // as 1.5 on both sides.
            halfSize[axis] = std::max(halfSize[axis], std::abs(offset[axis]) + volume.halfSize[axis]);
        }
    }
    const Vector3 squared = halfSize * halfSize;
    // The formula for a solid box, from half sizes: with 0.5 on each axis and a mass of 3, each
    // component is 0.5.
    return Vector3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 3);
}

void PhysicsBody::WhenEnabled()
{
    // With a new serial, the simulation drops the solid it held under the old one and builds
    // another.
    _serial = PhysicsWorld::Get().Add(*this);
}

void PhysicsBody::WhenDisabled()
{
    PhysicsWorld::Get().Remove(*this);
    SetVelocity(Vector3(0));
    SetAngularVelocity(Vector3(0));
}

} // namespace Engine
