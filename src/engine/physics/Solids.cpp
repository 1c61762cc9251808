/*
 * Keeps Bullet's objects in step with the scene's colliders and bodies. A fixed solid is built
 * once from a volume, while a moving one is updated in place: `Follow` carries the scene's changes
 * into the rigid body, `BeginStep` notes the pose before a step, and `Show` writes a blend of that
 * pose and the present one back to the object. The local pose that `Show` leaves behind lets the
 * next `Follow` tell the game's moves from the simulation's.
 */
#include "engine/physics/Solids.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Slower than these for a while, a body sleeps and costs next to nothing.
constexpr float SLEEP_SPEED = 0.6F;
constexpr float SLEEP_ANGULAR_SPEED = 2;

// Bullet's damping is the share of a speed that is lost in a second.
float DampingOf(float drag)
{
    // A drag of 1 leaves exp(-1), about 0.37, of the speed after a second, so 0.63 is lost.
    return 1 - std::exp(-drag);
}

} // namespace

FixedSolid::FixedSolid(btDiscreteDynamicsWorld& world, const Volume& volume)
    : _world(world), _volume(volume), _shape(MakeShape(volume))
{
    _object.setCollisionShape(_shape.get());
    _object.setWorldTransform(ToBullet(volume.center, volume.rotation));
    // Bullet multiplies the values of the two that touch, so this leaves both to the body.
    _object.setFriction(1);
    _object.setRestitution(1);
    _object.setActivationState(ISLAND_SLEEPING);
    _world.addCollisionObject(&_object);
}

bool FixedSolid::IsAt(const Volume& volume) const
{
    return volume.center == _volume.center && volume.rotation == _volume.rotation
           && volume.halfSize == _volume.halfSize;
}

// Does not enter the world yet. `_shown`, `_shapedScale` and `_gravity` start empty and so differ
// from any value, which makes the first `Follow` take pose, shape and settings and add the body.
MovingSolid::MovingSolid(btDiscreteDynamicsWorld& world, PhysicsBody& body)
    : _world(world), _body(body), _rigid(body.mass, nullptr, nullptr)
{
    // Otherwise Bullet would put the world's gravity over the body's own whenever `Reshape` adds
    // it again.
    _rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _rigid.setFriction(body.friction);
    _rigid.setRestitution(body.bounciness);
    _rigid.setSleepingThresholds(SLEEP_SPEED, SLEEP_ANGULAR_SPEED);
}

void MovingSolid::Follow(std::span<const Collider* const> colliders, Vector3 gravity)
{
    const SceneObject& object = _body.Object();
    if (_shown != LocalPose()) {
        _stepStart = {object.Position(), object.Rotation()};
        _rigid.setCenterOfMassTransform(ToBullet(_stepStart.position, _stepStart.rotation));
        Wake();
    }
    if (_shapedScale != object.WorldScale()
        || !std::ranges::equal(colliders, _shapedColliders, {}, &Collider::Serial)) {
        Reshape(colliders);
    }
    // The flag is tested first so that it is cleared even if the gravity has changed as well.
    if (std::exchange(_body._isChanged, false) || _gravity != gravity) {
        TakeSettings(gravity);
    }
    _maxAngularSpeed = _body.maxAngularSpeed;
}

void MovingSolid::BeginStep()
{
    _stepStart = SimulatedPose();
    if (_rigid.getAngularVelocity().length() > _maxAngularSpeed) {
        _rigid.setAngularVelocity(_rigid.getAngularVelocity().normalized() * _maxAngularSpeed);
    }
}

void MovingSolid::Show(float share)
{
    const Pose stepEnd = SimulatedPose();
    _body.Object().SetPosition(Lerp(_stepStart.position, stepEnd.position, share));
    _body.Object().SetRotation(Quaternion::Slerp(_stepStart.rotation, stepEnd.rotation, share));
    // Read back rather than computed, as the way from world to local pose may round, and a
    // difference would look like a move by the game.
    _shown = LocalPose();
    // These go straight to the fields and leave `_isChanged` alone, so that `TakeSettings` does
    // not feed them back.
    _body._velocity = FromBullet(_rigid.getLinearVelocity());
    _body._angularVelocity = FromBullet(_rigid.getAngularVelocity());
}

MovingSolid::Pose MovingSolid::LocalPose() const
{
    return {_body.Object().LocalPosition(), _body.Object().LocalRotation()};
}

MovingSolid::Pose MovingSolid::SimulatedPose() const
{
    return {FromBullet(_rigid.getCenterOfMassPosition()), FromBullet(_rigid.getOrientation())};
}

void MovingSolid::Reshape(std::span<const Collider* const> colliders)
{
    _world.removeRigidBody(&_rigid);
    _shapes.clear();
    _rigid.setCollisionShape(BuildShape(colliders));
    _rigid.setMassProps(_body.mass, ToBullet(_body.Inertia()));
    _rigid.updateInertiaTensor();
    const int meets = colliders.empty() ? 0 : btBroadphaseProxy::AllFilter;
    _world.addRigidBody(&_rigid, btBroadphaseProxy::DefaultFilter, meets);
    Wake();

    _shapedScale = _body.Object().WorldScale();
    _shapedColliders.clear();
    for (const Collider* collider : colliders) {
        _shapedColliders.push_back(collider->Serial());
    }
}

btCollisionShape* MovingSolid::BuildShape(std::span<const Collider* const> colliders)
{
    const SceneObject& object = _body.Object();
    if (colliders.empty()) {
        // Bullet adds no body without a shape. This point, with the empty mask from `Reshape`,
        // lets it move and meet nothing.
        return _shapes.emplace_back(std::make_unique<btSphereShape>(0)).get();
    }
    // The usual case, which collides several times faster than a compound of one.
    if (colliders.size() == 1 && &colliders[0]->Object() == &object && colliders[0]->center == Vector3(0)) {
        return _shapes.emplace_back(MakeShape(Volume::Of(*colliders[0]))).get();
    }
    // Volumes are in world space: with the body at x = 5, unrotated, and a collider at x = 7, the
    // child lies at x = 2.
    const btTransform toOwnSpace = ToBullet(object.Position(), object.Rotation()).inverse();
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Collider* collider : colliders) {
        const Volume volume = Volume::Of(*collider);
        // The compound does not own its children, so `_shapes` keeps them alive beside it.
        compound->addChildShape(toOwnSpace * ToBullet(volume.center, volume.rotation),
                                _shapes.emplace_back(MakeShape(volume)).get());
    }
    return _shapes.emplace_back(std::move(compound)).get();
}

void MovingSolid::TakeSettings(Vector3 gravity)
{
    _gravity = gravity;
    _rigid.setGravity(ToBullet(_body.UsesGravity() ? gravity : Vector3(0)));
    _rigid.setLinearVelocity(ToBullet(_body.Velocity()));
    _rigid.setAngularVelocity(ToBullet(_body.AngularVelocity()));
    _rigid.setDamping(DampingOf(_body.Drag()), DampingOf(_body.AngularDrag()));
    Wake();
}

} // namespace Engine
