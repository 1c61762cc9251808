// Between the engine's types and Bullet's. Private to the physics.
#pragma once

#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

namespace Engine {

inline btVector3 ToBullet(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation)
{
    return {rotation.x(), rotation.y(), rotation.z(), rotation.w()};
}

// Centred on the origin and upright.
std::unique_ptr<btConvexShape> MakeShape(const Volume& volume);

} // namespace Engine
