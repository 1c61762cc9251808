#include "engine/physics/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NearPairs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Enough for a heap of coins to lie still. The cost of a step grows with it.
constexpr int SOLVER_ITERATIONS = 4;
// A heap sleeps only when all of it has been slow for this long, which with Bullet's two seconds it never is.
constexpr float CALM_TIME_BEFORE_SLEEP = 0.3F;

// What the largest heap needs. Bullet sets this many aside, a kilobyte each, and allocates any more one by one.
constexpr int TOUCHING_PAIRS = 2560;

btDefaultCollisionConstructionInfo PoolSizes()
{
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = TOUCHING_PAIRS;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = TOUCHING_PAIRS;
    return sizes;
}

// The components come in the order of their serial numbers.
template <class Components>
auto FindSerial(const Components& components, std::uint64_t serial)
{
    const auto found = std::ranges::lower_bound(components, serial, {}, [](const auto* one) { return one->Serial(); });
    return found != components.end() && (*found)->Serial() == serial ? *found : nullptr;
}

} // namespace

Simulation::Simulation() : _configuration(PoolSizes())
{
    _world.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    // Bodies that sink into each other are pushed apart by the contacts themselves, not by a second solve for the
    // overlap alone: a heap of coins lies as still either way, and its step costs a quarter less.
    _world.getSolverInfo().m_splitImpulse = 0;
    _dispatcher.setNearCallback(CollideNearPair);
    gDeactivationTime = CALM_TIME_BEFORE_SLEEP;
    _world.setForceUpdateAllAabbs(false);
}

void Simulation::Mirror(std::span<PhysicsBody* const> bodies, std::span<Collider* const> colliders, Vector3 gravity)
{
    const bool hasBodyGone = MirrorMoving(bodies);

    std::vector<const Collider*> fixed;
    for (const Collider* collider : colliders) {
        if (!collider->isTrigger) {
            const auto* body = collider->Object().FindInParents<PhysicsBody>();
            const auto mover = body != nullptr ? _moving.find(body->Serial()) : _moving.end();
            (mover != _moving.end() ? mover->second.colliders : fixed).push_back(collider);
        }
    }
    const bool hasWallGone = MirrorFixed(fixed);

    for (auto& [serial, mover] : _moving) {
        mover.solid.Follow(mover.colliders, gravity);
        mover.colliders.clear();
        if (hasBodyGone || hasWallGone) {
            mover.solid.Wake();
        }
    }
}

void Simulation::Advance(float seconds)
{
    for (_unspentTime += seconds; _unspentTime >= Physics::STEP - Time::TOLERANCE; _unspentTime -= Physics::STEP) {
        for (auto& [serial, mover] : _moving) {
            mover.solid.BeginStep();
        }
        _world.stepSimulation(Physics::STEP, 0);
    }
}

void Simulation::Show()
{
    for (auto& [serial, mover] : _moving) {
        mover.solid.Show(Clamp01(_unspentTime / Physics::STEP));
    }
}

bool Simulation::MirrorMoving(std::span<PhysicsBody* const> bodies)
{
    const std::size_t gone = std::erase_if(_moving, [bodies](const auto& entry) {
        const PhysicsBody* body = FindSerial(bodies, entry.first);
        return body == nullptr || body->IsKinematic();
    });
    for (PhysicsBody* body : bodies) {
        if (!body->IsKinematic()) {
            _moving.try_emplace(body->Serial(), _world, *body);
        }
    }
    return gone > 0;
}

bool Simulation::MirrorFixed(std::span<const Collider* const> colliders)
{
    const std::size_t gone = std::erase_if(_fixed, [colliders](const auto& entry) {
        const Collider* collider = FindSerial(colliders, entry.first);
        return collider == nullptr || !entry.second.IsAt(Volume::Of(*collider));
    });
    for (const Collider* collider : colliders) {
        _fixed.try_emplace(collider->Serial(), _world, Volume::Of(*collider));
    }
    return gone > 0;
}

} // namespace Engine
