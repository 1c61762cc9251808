/*
 * Turns colliders into world-space boxes and spheres, and tests these against each other and
 * against rays. `Of` folds the object's scale into the sizes, so the tests deal with place and
 * rotation alone. Bullet settles what involves a box, and plain arithmetic the ray against a
 * sphere.
 */
#include "engine/physics/Volume.h"

#include "engine/physics/BulletTypes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

namespace Engine {
namespace {

// Bullet takes a sphere for a point with a margin. A box has none here, so that its corners are sharp.
std::unique_ptr<btConvexShape> MakeExactShape(const Volume& volume)
{
    std::unique_ptr<btConvexShape> shape = MakeShape(volume);
    if (volume.isBox) {
        shape->setMargin(0);
    }
    return shape;
}

} // namespace

std::unique_ptr<btConvexShape> MakeShape(const Volume& volume)
{
    if (volume.isBox) {
        return std::make_unique<btBoxShape>(ToBullet(volume.halfSize));
    }
    return std::make_unique<btSphereShape>(volume.reach);
}

Volume Volume::Of(const Collider& collider)
{
    const Affine& placement = collider.Object().LocalToWorld();
    const Vector3 center = placement.TransformPoint(collider.center);
    const Vector3 squaredScale{SquaredLength(placement.xAxis), SquaredLength(placement.yAxis),
                               SquaredLength(placement.zAxis)};
    // A sphere stays a sphere under uneven scale and takes the largest: radius 0.5 at scale (2, 1,
    // 3) gives 1.5.
    if (const auto* sphere = std::get_if<Sphere>(&collider.shape)) {
        return Ball(center, sphere->radius * std::sqrt(std::max({squaredScale.x, squaredScale.y, squaredScale.z})));
    }
    const Vector3 scale{std::sqrt(squaredScale.x), std::sqrt(squaredScale.y), std::sqrt(squaredScale.z)};
    // A box of size (2, 4, 4) at scale 1 has the half size (1, 2, 2), and so a reach of 3.
    const Vector3 halfSize = std::get<Box>(collider.shape).size * scale * 0.5F;
    return {center, Length(halfSize), halfSize, collider.Object().Rotation(), true};
}

bool Volume::TouchesExactly(const Volume& other) const
{
    const auto mine = MakeExactShape(*this);
    const auto theirs = MakeExactShape(other);
    btGjkEpaSolver2::sResults result{};
    const bool areCoresApart = btGjkEpaSolver2::Distance(mine.get(), ToBullet(center, rotation), theirs.get(),
                                                         ToBullet(other.center, other.rotation), {1, 0, 0}, result);
    // The distance is between the shapes without their margins, so a sphere of radius 0.5 touches
    // a box that is up to 0.5 from its centre.
    return !areCoresApart || result.distance <= mine->getMargin() + theirs->getMargin();
}

std::optional<float> Volume::RayDistance(Vector3 origin, Vector3 direction) const
{
    const Vector3 from = rotation.Inverse() * (origin - center);
    const Vector3 heading = rotation.Inverse() * direction;
    if (isBox) {
        // No point of the box is farther from the origin than this, so the segment cannot end
        // short of it.
        const float range = Length(from) + reach;
        btScalar share = 1;
        btVector3 normal;
        const bool hits = btRayAabb(ToBullet(from), ToBullet(from + heading * range), ToBullet(-halfSize),
                                    ToBullet(halfSize), share, normal);
        // A share of 0 means that the ray starts inside, which is not entering.
        return hits && share > 0 ? std::optional(share * range) : std::nullopt;
    }
    const float toNearest = -Dot(from, heading);
    const float squaredDepth = reach * reach - SquaredLength(from + heading * toNearest);
    // The ray misses, starts inside or has the sphere behind it. Otherwise, from (-6, 3, 0) along
    // x at a reach of 5, the nearest point is 6 away, half the chord is 4, and the ray enters at
    // 2.
    if (squaredDepth < 0 || toNearest < std::sqrt(squaredDepth)) {
        return std::nullopt;
    }
    return toNearest - std::sqrt(squaredDepth);
}

} // namespace Engine
