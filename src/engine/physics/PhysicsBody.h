// Lets gravity, impulses and collisions move its object. The game may still place the object whenever it likes, and
// the body carries on from there. Disabling it takes all its speed away.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

class PhysicsBody final : public Component {
public:
    float mass = 1;
    float friction = 0.5F;
    // From 0, a dead stop, to 1.
    float bounciness = 0;
    // In radians a second. A small, light body would otherwise be spun to a blur by the least torque.
    float maxAngularSpeed = 12;

    // A kinematic body is moved by the game alone, and ignores impulses.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic) { Change(_isKinematic, kinematic); }
    bool UsesGravity() const { return _usesGravity; }
    void SetUsesGravity(bool usesGravity) { Change(_usesGravity, usesGravity); }

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { Change(_velocity, velocity); }
    // In radians a second, about the axes of the world.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    // Under a drag of d, a speed falls to 1/e of itself in 1/d seconds.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { Change(_drag, drag); }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { Change(_angularDrag, drag); }

    void AddImpulse(Vector3 impulse);
    void AddSpinImpulse(Vector3 impulse);

    // About its own axes: that of a box around its colliders, whether or not they are enabled.
    Vector3 Inertia() const;

    // Differs for every body, and each time that it is enabled.
    std::uint64_t Serial() const { return _serial; }

private:
    friend class MovingSolid;

    void WhenEnabled() override;
    void WhenDisabled() override;

    template <class T>
    void Change(T& property, T value)
    {
        property = value;
        _isChanged = true;
    }

    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};
    float _drag = 0;
    float _angularDrag = 0;
    bool _isKinematic = false;
    bool _usesGravity = true;
    bool _isChanged = true; // since the simulation last looked
    std::uint64_t _serial = 0;
};

} // namespace Engine
