/*
 * Throws pooled pickups out from `spawnPos`, keeps a record of each, and later gathers them in.
 * `BeginCollectAfterContinue` ends the showers that still run, empties both lists and gives each
 * pickup a routine of its own, which flies it to a target or shrinks it where it lies. The waits
 * and movements here use unscaled time, so slowed or stopped game time doesn't hold them up. A
 * pickup can vanish during a wait, so the routines keep handles and check them again afterwards.
 */
#include "screens/pickups/ResultHandler.h"

#include "data/signals/GameSignal.h"
#include "engine/core/Random.h"
#include "foundation/helpers/FindBy.h"
#include "foundation/pool/VelPool.h"

#include <cmath>

namespace Games::Scripts::UI {
namespace {

// A lower bound for durations, so that a setting of 0 or less doesn't lead to a division by zero.
constexpr float MIN_COLLECT_TIME = 0.05F;
// Keeps the divisor above zero when the shrinking is set to begin only on arrival.
constexpr float MIN_SHRINK_SHARE = 1e-4F;
// Any nearer to its target, a pickup has no direction to face.
constexpr float MIN_SQUARED_DISTANCE = 1e-6F;
// How much of the wobble has died down on arrival, and how it is shared among the axes.
constexpr float WOBBLE_DECAY = 0.85F;
constexpr Vector3 WOBBLE_AXES{0.25F, 1, 0.2F};

// Acts first and waits afterwards, also after the last time: 5 pickups at 0.1 seconds take about
// 0.5. A count of 0 or less does nothing.
Routine Repeat(int count, float interval, std::function<void()> action)
{
    for (int i = 0; i < count; ++i) {
        action();
        co_await UnscaledSeconds(interval);
    }
}

// Slow at both ends: 0.25 gives about 0.16, 0.5 stays 0.5, and 0 and 1 stay as they are.
float SmoothStep(float t)
{
    return t * t * (3 - 2 * t);
}

void PutAway(const Handle<Pickup3D>& pickup)
{
    if (pickup) {
        // The pickup goes back to the pool at scale 0, which is why `Launch` sets it to 1 again.
        pickup->Object().SetLocalScale(0);
        VelPool::DeSpawn(*pickup);
    }
}

} // namespace

Routine ResultHandler::SpawnCurrencyGradual(CurrencyType type, int amount, float interval)
{
    return SpawnGradual(amount, interval, [this, type] { SpawnCurrency(type, 1); });
}

Routine ResultHandler::SpawnHeroCurrencyGradual(int heroId, int amount, float interval)
{
    return SpawnGradual(amount, interval, [this, heroId] { SpawnHeroCurrency(heroId, 1); });
}

Routine ResultHandler::SpawnHeroPeaceGradual(int heroId, int amount, float interval)
{
    return SpawnGradual(amount, interval, [this, heroId] { SpawnHeroPeace(heroId, 1); });
}

// `SpawnCount` is applied to the whole amount here, and then again to the 1 that each step passes
// on.
Routine ResultHandler::SpawnGradual(int amount, float interval, std::function<void()> spawnOne)
{
    // The shower is a routine of its own, entered with the spawn token so that collecting can cut
    // it short, while this one waits for it to finish.
    const RoutineHandle shower = StartAsync(Repeat(SpawnCount(amount), interval, std::move(spawnOne)));
    co_await Completion(EnsureSpawnToken().Add(shower));
}

void ResultHandler::SpawnCurrency(CurrencyType type, int amount)
{
    const CurrencyMesh* cfg = FindBy(currencyMeshes, &CurrencyMesh::Type, type);
    // A type without an entry, or an entry without a prefab, spawns nothing and leaves nothing to
    // collect.
    for (int i = 0; cfg != nullptr && cfg->prefab && i < SpawnCount(amount); ++i) {
        SpawnOneCurrency(*cfg, type);
    }
}

void ResultHandler::SpawnHeroCurrency(int heroId, int amount)
{
    const HeroCurrencyMesh* cfg = FindBy(heroCurrencyMeshes, &HeroCurrencyMesh::HeroId, heroId);
    for (int i = 0; cfg != nullptr && cfg->prefab && i < SpawnCount(amount); ++i) {
        SpawnOneHeroCurrency(*cfg, heroId);
    }
}

void ResultHandler::SpawnHeroPeace(int heroId, int amount)
{
    for (int i = 0; peacePrefab && i < SpawnCount(amount); ++i) {
        SpawnOneHeroPeace(heroId);
    }
}

template <class Pickup>
Pickup& ResultHandler::Launch(Template<Pickup> prefab)
{
    Pickup& pickup = VelPool::Spawn(prefab, spawnPos->Position(), Quaternion{});
    pickup.Object().SetLocalScale(1);
    ApplySpawnForce(pickup);
    return pickup;
}

void ResultHandler::SpawnOneCurrency(const CurrencyMesh& cfg, CurrencyType type)
{
    // The fly settings are copied into the record, so a later change to the entry doesn't reach
    // pickups that are already out.
    _tracked.push_back({Launch(cfg.prefab), false, type, NO_HERO, cfg.useFly, cfg.targetFly});
}

void ResultHandler::SpawnOneHeroCurrency(const HeroCurrencyMesh& cfg, int heroId)
{
    // The currency type only fills the field: with the hero flag set, collecting doesn't read it.
    _tracked.push_back({Launch(cfg.prefab), true, CurrencyType::Gold, heroId, cfg.useFly, cfg.targetFly});
}

void ResultHandler::SpawnOneHeroPeace(int heroId)
{
    HeroPeace3D& piece = Launch(peacePrefab);
    piece.SetSprite(heroId);
    _trackedPeace.push_back({piece, heroId, peaceTargetFly});
}

void ResultHandler::ApplySpawnForce(Pickup3D& pickup)
{
    // Without a body the pickup stays where it was spawned, and its colliders aren't touched
    // either.
    if (!pickup.rigid) {
        return;
    }
    TemporarilyDisableColliders(pickup);

    PhysicsBody& body = *pickup.rigid;
    // Undoes `Freeze` for a reused pickup. A kinematic body would ignore the impulse, and speed
    // left from before would add to it.
    body.SetKinematic(false);
    body.SetUsesGravity(true);
    body.SetVelocity(Vector3(0));
    body.SetAngularVelocity(Vector3(0));
    body.SetDrag(spawnDrag);
    body.SetAngularDrag(spawnAngularDrag);

    // A force of 4 with a ratio of 0.5 gives x and y between -2 and 2 each.
    const float spread = randomForceXY * lateralForceRatio;
    const float x = Random::Range(-spread, spread);
    const float y = Random::Range(-spread, spread);
    // Only the size of `forceZUp` counts: 5 and -5 both push towards negative z.
    body.AddImpulse({x, y, -std::abs(forceZUp)});
    body.AddSpinImpulse(Random::InsideUnitSphere() * randomTorque);
}

// The second argument of `DisableAllColliders` is the state wanted: false switches the colliders
// off, true switches them on.
void ResultHandler::TemporarilyDisableColliders(Pickup3D& pickup)
{
    // Also without a delay, since a reused pickup was left without its colliders when it was collected.
    DisableAllColliders(pickup, disableColliderTime <= 0);
    if (disableColliderTime > 0) {
        // Entered with the spawn token, so that a collection begun during the delay doesn't have
        // the colliders switched on again in mid-flight.
        EnsureSpawnToken().Add(StartAsync(ReEnableColliders(pickup, disableColliderTime)));
    }
}

Routine ResultHandler::ReEnableColliders(Handle<Pickup3D> pickup, float delaySeconds)
{
    co_await UnscaledSeconds(delaySeconds);
    if (pickup) {
        DisableAllColliders(*pickup, true);
    }
}

Routine ResultHandler::BeginCollectAfterContinue()
{
    // Has to come first, or a running shower would add pickups after the lists have been emptied.
    CancelSpawnTasks();

    std::vector<Routine> collections;
    // Each delay grows with the routines already queued: a stagger of 0.05 gives 0, 0.05, 0.1 and
    // so on, with the pieces after the currencies. Pickups that have vanished take no place in the
    // queue, and a negative stagger counts as 0.
    const auto nextDelay = [&] { return std::max(collectStaggerDelay, 0.0F) * static_cast<float>(collections.size()); };
    // The list is emptied before anything is awaited, so a second call can't collect the same
    // pickups again.
    for (const TrackedRewardPickup& item : std::exchange(_tracked, {})) {
        if (item.Instance) {
            collections.push_back(CollectOneWithDelayAsync(item, nextDelay()));
        }
    }
    for (const TrackedHeroPeacePickup& item : std::exchange(_trackedPeace, {})) {
        if (item.Instance) {
            collections.push_back(CollectHeroPeaceWithDelayAsync(item, nextDelay()));
        }
    }
    co_await WhenAll(std::move(collections));
}

// Takes the record by value, since the list it came from is gone before the delay is over.
Routine ResultHandler::CollectOneWithDelayAsync(TrackedRewardPickup item, float delay) const
{
    if (delay > 0) {
        co_await UnscaledSeconds(delay);
    }
    // Flying needs both the flag and a target that still exists. Otherwise hero currency just
    // shrinks, and other currency also sends the signal for its effect.
    if (item.UseFly && item.TargetFly) {
        co_await FlyMagnetToTargetAsync(item.Instance, item.TargetFly);
    } else if (item.IsHeroCurrency) {
        co_await ScaleDownOnlyAsync(item.Instance);
    } else {
        co_await ScaleDownWithUiEffectAsync(item.CurrencyType, item.Instance);
    }
}

Routine ResultHandler::CollectHeroPeaceWithDelayAsync(TrackedHeroPeacePickup item, float delay) const
{
    if (delay > 0) {
        co_await UnscaledSeconds(delay);
    }
    // The target is looked at only after the delay, so a piece whose target has gone by then
    // shrinks in place.
    co_await (item.TargetFly ? FlyHeroPeaceToTargetAsync(item.Instance, item.TargetFly)
                             : ScaleDownOnlyAsync(item.Instance));
}

Routine ResultHandler::FlyMagnetToTargetAsync(Handle<Pickup3D> pickup, Handle<SceneObject> target) const
{
    if (!pickup || !pickup->rigid) {
        co_return;
    }
    pickup->Freeze();

    // Read after `Freeze`, when physics no longer moves the pickup.
    const Vector3 start = pickup->Object().Position();
    const Quaternion startRotation = pickup->Object().Rotation();
    const float duration = std::max(flyToTargetDuration, MIN_COLLECT_TIME);
    const float shrinkFrom = Clamp01(scaleDownStartNormalized);

    for (float elapsed = 0; elapsed < duration;) {
        if (!pickup || !target) {
            co_return;
        }
        elapsed += Time::UnscaledDeltaTime();
        // The time is added before the share is taken, so the last pass reaches exactly 1, with
        // the pickup on its goal and at scale 0.
        const float share = Clamp01(elapsed / duration);
        const float progress = SmoothStep(share);

        SceneObject& object = pickup->Object();
        // The target's x and y with the pickup's own z keep the flight in one plane. Worked out in
        // each frame, the goal follows a target that moves.
        const Vector3 goal(XY(target->Position()), start.z);
        object.SetPosition(Lerp(start, goal, progress));

        const Vector3 ahead = goal - object.Position();
        if (SquaredLength(ahead) > MIN_SQUARED_DISTANCE) {
            const Quaternion facing = Quaternion::LookRotation(Normalized(ahead)) * Wobble(elapsed, progress);
            // Blended by progress, so the pickup turns gradually from the way it lay instead of
            // snapping round.
            object.SetRotation(Quaternion::Slerp(startRotation, facing, progress));
        }
        // Follows the plain share of time, not the eased one. With a start of 0.6 the scale is 1
        // until then, 0.5 at a share of 0.8 and 0 at the end.
        object.SetLocalScale(1 - Clamp01((share - shrinkFrom) / std::max(1 - shrinkFrom, MIN_SHRINK_SHARE)));
        co_await NextFrame();
    }
    PutAway(pickup);
}

Routine ResultHandler::FlyHeroPeaceToTargetAsync(Handle<HeroPeace3D> pickup, Handle<SceneObject> target) const
{
    if (target) {
        co_await FlyMagnetToTargetAsync(pickup, target);
    }
}

Quaternion ResultHandler::Wobble(float elapsed, float progress) const
{
    // Swings to both sides by at most `magnetWobbleDegrees`, less and less as the flight goes on:
    // 20 degrees at the start are down to 3 on arrival.
    const float degrees = magnetWobbleDegrees * std::sin(elapsed * magnetWobbleSpeed) * (1 - WOBBLE_DECAY * progress);
    return Quaternion::Euler(WOBBLE_AXES * degrees);
}

Routine ResultHandler::ScaleDownWithUiEffectAsync(CurrencyType type, Handle<Pickup3D> pickup) const
{
    if (pickup) {
        // Sent before the shrinking, while the pickup still has a position to give.
        GameSignal::Currency::CurrencySpawnEffect.Dispatch(type, pickup->Object().Position());
    }
    co_await ScaleDownOnlyAsync(pickup);
}

Routine ResultHandler::ScaleDownOnlyAsync(Handle<Pickup3D> pickup) const
{
    if (pickup) {
        pickup->Freeze();
    }
    const float duration = std::max(noFlyScaleDuration, MIN_COLLECT_TIME);
    // If the pickup vanishes half way, the loop ends and `PutAway` finds nothing to do.
    for (float elapsed = 0; pickup && elapsed < duration;) {
        elapsed += Time::UnscaledDeltaTime();
        pickup->Object().SetLocalScale(1 - Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    PutAway(pickup);
}

} // namespace Games::Scripts::UI
