#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Volume.h"

#include <malloc.h>

namespace Engine {
namespace {

// An earlier listener may have taken either of the two out of play.
void NotifyEntered(const Collider& listener, Collider& other)
{
    if (listener.IsActiveAndEnabled() && other.IsActiveAndEnabled()) {
        Guarded([&] { listener.OnEntered.Dispatch(other); });
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get()
{
    return Context::Get<PhysicsWorld>();
}

std::uint64_t PhysicsWorld::Add(Collider& collider)
{
    _colliders.push_back(&collider);
    return ++_lastSerial;
}

std::uint64_t PhysicsWorld::Add(PhysicsBody& body)
{
    _bodies.push_back(&body);
    return ++_lastSerial;
}

void PhysicsWorld::Update(float seconds)
{
    if (seconds > 0) {
        MoveBodies(seconds);
        NotifyTriggers();
    }
}

void PhysicsWorld::MoveBodies(float seconds)
{
    if (std::ranges::all_of(_bodies, &PhysicsBody::IsKinematic)) {
        if (_simulation) {
            _simulation.reset();
            // It leaves megabytes free in the middle of the process's memory, which the allocator would keep.
            malloc_trim(0);
        }
        return;
    }
    if (!_simulation) {
        _simulation = std::make_unique<Simulation>();
    }
    _simulation->Mirror(_bodies, _colliders, gravity);
    _simulation->Advance(seconds);
}

// Every frame rather than every step, so that a trigger on a shot is as exact as the frame rate allows.
void PhysicsWorld::NotifyTriggers()
{
    const std::vector<Overlap> earlier = std::exchange(_overlaps, {});
    if (std::ranges::none_of(_colliders, &Collider::isTrigger)) {
        return;
    }
    std::vector<Volume> volumes;
    volumes.reserve(_colliders.size());
    for (const Collider* collider : _colliders) {
        volumes.push_back(Volume::Of(*collider));
    }

    std::vector<std::pair<Collider*, Collider*>> entered;
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider& trigger = *_colliders[i];
        for (std::size_t j = 0; trigger.isTrigger && j < _colliders.size(); ++j) {
            Collider& other = *_colliders[j];
            const bool isTestedElsewhere = j <= i && other.isTrigger;
            if (isTestedElsewhere || &other.Object() == &trigger.Object() || !volumes[i].Touches(volumes[j])) {
                continue;
            }
            const Overlap overlap = std::minmax({trigger.Serial(), other.Serial()});
            _overlaps.push_back(overlap);
            if (!std::ranges::binary_search(earlier, overlap)) {
                entered.emplace_back(&trigger, &other);
            }
        }
    }
    std::ranges::sort(_overlaps);

    for (const auto& [trigger, other] : entered) {
        NotifyEntered(*trigger, *other);
        NotifyEntered(*other, *trigger);
    }
}

} // namespace Engine
