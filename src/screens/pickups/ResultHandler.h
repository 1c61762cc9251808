// Showers a battle's reward as pickups, and collects them all when the player goes on. They are only for show: it
// neither grants nor reads a saved amount. A manager of the main scene; its waits and flights run on unscaled time.
#pragma once

#include "data/records/CurrencyType.h"
#include "engine/routines/CancellationSource.h"
#include "foundation/singletons/MonoSingleton.h"
#include "screens/pickups/Pickup3D.h"

#include <optional>

namespace Games::Scripts::UI {

// A pickup that flies tells no counter; a wallet currency that shrinks instead sends an item to its counter.
struct CurrencyMesh {
    CurrencyType Type = CurrencyType::Gold;
    Template<Currency3D> prefab;
    Handle<SceneObject> targetFly;
    bool useFly = true;
};

struct HeroCurrencyMesh {
    int HeroId = 0;
    Template<Currency3D> prefab;
    Handle<SceneObject> targetFly;
    bool useFly = true;
};

class ResultHandler final : public MonoSingleton<ResultHandler> {
public:
    // One pickup after another, at most one a frame. Collecting stops them, and whoever awaits them.
    Routine SpawnCurrencyGradual(CurrencyType type, int amount, float interval);
    Routine SpawnHeroCurrencyGradual(int heroId, int amount, float interval);
    Routine SpawnHeroPeaceGradual(int heroId, int amount, float interval);

    // All at once.
    void SpawnCurrency(CurrencyType type, int amount);
    void SpawnHeroCurrency(int heroId, int amount);
    void SpawnHeroPeace(int heroId, int amount);

    // Ends when every pickup spawned since the last collection is back in the pool.
    Routine BeginCollectAfterContinue();

    Handle<SceneObject> spawnPos;
    std::vector<CurrencyMesh> currencyMeshes;
    std::vector<HeroCurrencyMesh> heroCurrencyMeshes;
    Template<HeroPeace3D> peacePrefab;
    Handle<SceneObject> peaceTargetFly;

    // The impulse towards the camera, and the two factors of the largest one sideways.
    float forceZUp = 1.25F;
    float randomForceXY = 0.03F;
    float lateralForceRatio = 0.15F;
    float randomTorque = 0.15F;
    // All start at one point, and must have drawn apart before they collide.
    float disableColliderTime = 0.12F;
    float spawnDrag = 2.5F;
    float spawnAngularDrag = 0.75F;
    // For one request.
    int maxSpawnPerType = 150;

    float flyToTargetDuration = 0.72F;
    // The share of its flight after which a pickup shrinks.
    float scaleDownStartNormalized = 0.55F;
    // In radians a second.
    float magnetWobbleSpeed = 10;
    float magnetWobbleDegrees = 22;
    float noFlyScaleDuration = 0.35F;
    float collectStaggerDelay = 0.02F;

private:
    static constexpr int NO_HERO = -1;

    struct TrackedRewardPickup {
        Handle<Currency3D> Instance;
        bool IsHeroCurrency = false;
        Scripts::CurrencyType CurrencyType = Scripts::CurrencyType::Gold;
        int HeroId = NO_HERO;
        bool UseFly = false;
        Handle<SceneObject> TargetFly;
    };

    struct TrackedHeroPeacePickup {
        Handle<HeroPeace3D> Instance;
        int HeroId = NO_HERO;
        Handle<SceneObject> TargetFly;
    };

    void WhenDisabled() override { CancelSpawnTasks(); }

    Routine SpawnGradual(int amount, float interval, std::function<void()> spawnOne);
    int SpawnCount(int amount) const { return spawnPos ? std::min(amount, maxSpawnPerType) : 0; }
    void SpawnOneCurrency(const CurrencyMesh& cfg, CurrencyType type);
    void SpawnOneHeroCurrency(const HeroCurrencyMesh& cfg, int heroId);
    void SpawnOneHeroPeace(int heroId);
    template <class Pickup>
    Pickup& Launch(Template<Pickup> prefab);
    void ApplySpawnForce(Pickup3D& pickup);
    void TemporarilyDisableColliders(Pickup3D& pickup);
    static void DisableAllColliders(const Pickup3D& pickup, bool enabled) { pickup.SetCollidersEnabled(enabled); }
    static Routine ReEnableColliders(Handle<Pickup3D> pickup, float delaySeconds);
    CancellationSource& EnsureSpawnToken() { return _spawnCts ? *_spawnCts : _spawnCts.emplace(); }
    void CancelSpawnTasks() { _spawnCts.reset(); }

    Routine CollectOneWithDelayAsync(TrackedRewardPickup item, float delay) const;
    Routine CollectHeroPeaceWithDelayAsync(TrackedHeroPeacePickup item, float delay) const;
    Routine FlyMagnetToTargetAsync(Handle<Pickup3D> pickup, Handle<SceneObject> target) const;
    Routine FlyHeroPeaceToTargetAsync(Handle<HeroPeace3D> pickup, Handle<SceneObject> target) const;
    Quaternion Wobble(float elapsed, float progress) const;
    Routine ScaleDownWithUiEffectAsync(CurrencyType type, Handle<Pickup3D> pickup) const;
    Routine ScaleDownOnlyAsync(Handle<Pickup3D> pickup) const;

    std::vector<TrackedRewardPickup> _tracked;
    std::vector<TrackedHeroPeacePickup> _trackedPeace;
    // The spawns still to come, and the colliders still to be switched on.
    std::optional<CancellationSource> _spawnCts;
};

} // namespace Games::Scripts::UI
