/*
 * Runs a zone's whole life in one routine: damage at a fixed interval, a harmless fade, then the
 * return to the pool. `Init` starts it, and the signals tell the look when a tick or the fade
 * begins.
 */
#include "battle/skills/AreaDamageZone.h"

#include "battle/targeting/LivingTarget.h"
#include "engine/physics/Physics.h"
#include "foundation/pool/VelPool.h"

namespace Games::Scripts::Core::Battle {
namespace {

// Counts colliders, not targets, so those without a living target take up room too.
constexpr std::size_t HIT_BUFFER_SIZE = 20;

} // namespace

void AreaDamageZone::Init(float damage, float duration, float tickInterval, float radius)
{
    _damage = damage;
    _duration = duration;
    _tickInterval = tickInterval;
    _radius = radius;
    Object().SetLocalScale(radius);
    // Comes last, because the loop reads the fields set above and does not wait before its first
    // tick.
    StartRoutine(IEDamageLoop());
}

Routine AreaDamageZone::IEDamageLoop()
{
    // The interval must be above 0 for the loop to advance. A duration of 2.5 with an interval of
    // 1 ticks at 0, 1 and 2, and fades at 3.
    for (float elapsed = 0; elapsed < _duration; elapsed += _tickInterval) {
        OnTick.Dispatch();
        DamageEverythingInside();
        co_await Seconds(_tickInterval);
    }
    OnFadeOut.Dispatch();
    co_await Seconds(fadeOutTime);
    VelPool::DeSpawn(*this);
}

void AreaDamageZone::DamageEverythingInside() const
{
    std::array<Collider*, HIT_BUFFER_SIZE> hitBuffer{};
    for (const Collider* collider : Physics::CollidersInSphere(Object().Position(), _radius, hitBuffer)) {
        if (ITargetAble* target = LivingTargetOf(*collider)) {
            target->TakenDamage(_damage, target->MyTransform().Position(), Vector3(0), Colors::CLEAR);
        }
    }
}

} // namespace Games::Scripts::Core::Battle
