/*
 * Answers queries by measuring each collider's volume afresh, and passes the frame's calls on to
 * the world with the scaled time. Queries walk the world's list in the order of enabling, which
 * settles who gets into a full buffer and who wins a tie.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Volume.h"

namespace Engine::Physics {

// A plain pass over the colliders: they are few and all of them move, so an index would cost more than it saves.
std::span<Collider*> CollidersInSphere(Vector3 center, float radius, std::span<Collider*> buffer)
{
    const Volume sphere = Volume::Ball(center, radius);
    std::size_t count = 0;
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        // Checked before the write, so an empty buffer gives an empty result. Colliders after this
        // point are not looked at, even if they are nearer.
        if (count == buffer.size()) {
            break;
        }
        if (sphere.Touches(Volume::Of(*collider))) {
            buffer[count++] = collider;
        }
    }
    return buffer.first(count);
}

std::optional<RayHit> CastRay(Vector3 origin, Vector3 direction)
{
    // At unit length, the distance is in world units and also leads straight to the hit point,
    // however long the given direction was.
    const Vector3 heading = Normalized(direction);
    std::optional<RayHit> nearest;
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        const std::optional<float> distance = Volume::Of(*collider).RayDistance(origin, heading);
        // At equal distances the collider enabled earlier stays.
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{collider, origin + heading * *distance, *distance};
        }
    }
    return nearest;
}

void SetGravity(Vector3 gravity)
{
    // Reaches the bodies when the next move begins, since the simulation is handed the value then.
    PhysicsWorld::Get().gravity = gravity;
}

void Update()
{
    PhysicsWorld::Get().Update(Time::DeltaTime());
}

void BeginMoving()
{
    PhysicsWorld::Get().BeginMoving(Time::DeltaTime());
}

void FinishMoving()
{
    PhysicsWorld::Get().FinishMoving();
}

} // namespace Engine::Physics
