// The chest meter of the result popup: a bar that fills to the battle's score while the chest above it grows grander,
// and then bursts. It runs on unscaled time, and hides itself when it is done.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/routines/CancellationSource.h"
#include "foundation/Prelude.h"

#include <array>

namespace Games::Scripts::UI {

class ChestProgress final : public Component {
public:
    // The whole run. A value up to 1 is a fraction, a larger one a percentage. Starting another run or disabling the
    // meter stops it, and whoever awaits it.
    Routine Init(float percentage);
    // Shows a percentage, and sets off what it has reached for the first time in this run.
    void UpdateFillAndTrigger(float currentPercent);
    void PlayChestTransitionToNextSprite(int segmentIndex);
    Routine PlayProgressPoint(int pointIndex) const;
    void SetDefault() const;
    void CacheInitialTransforms();
    void KillAllTweensSafe() const;

    Handle<SceneObject> progressContent;
    // Flashes between two chests.
    Sprite whiteSprite;
    // The chest at rest, and after each milestone.
    std::vector<Sprite> chestSprites;
    Handle<Image> chestImage;
    Handle<Image> fillImage;
    // A marker for each milestone.
    std::vector<Handle<Image>> progressPoint;
    Handle<Label> textProgress;
    float fillDuration = 1.2F;
    float milestonePointRise = 18;
    float milestonePointRotate = 180;
    float milestonePointAnimDuration = 0.35F;
    // The chest changes this many points before its milestone.
    float chestTransitionTriggerRangePercent = 3;
    float chestTransitionWhiteDuration = 0.08F;
    float chestTransitionScale = 1.06F;
    float chestTransitionScaleDuration = 0.12F;
    // It outlasts the meter only when it does not lie under it.
    Handle<ParticleEffect> openChestVFX;
    float afterFillDelay = 1;
    float explodeBounceDuration = 0.45F;
    float fadeOutDuration = 0.25F;

    // The bar's two ends are milestones as well, but have no marker and set nothing off.
    static constexpr std::size_t MARKER_COUNT = 3;
    static constexpr float PercentOfMarker(std::size_t marker) { return _milestonePercents.at(marker + 1); }

private:
    static constexpr std::array<float, MARKER_COUNT + 2> _milestonePercents{0, 25, 50, 75, 100};

    void WhenCreated() override { CacheInitialTransforms(); }
    void WhenEnabled() override { SetDefault(); }
    void WhenDisabled() override;

    Routine Run(float percent);
    Routine Burst();
    void StopRun();
    void RestorePoint(std::size_t index) const;

    std::vector<Vector3> _pointInitialLocalPos;
    std::vector<Quaternion> _pointInitialLocalRot;
    std::vector<Vector3> _pointInitialLocalScale;
    Vector3 _chestInitialLocalPos{0};
    Quaternion _chestInitialLocalRot;
    Vector3 _chestInitialLocalScale{1};
    Vector3 _progressContentInitialScale{1};
    CancellationSource _initCts;
    std::array<bool, MARKER_COUNT> _pointPlayed{};
    std::array<bool, MARKER_COUNT> _chestTransitionPlayed{};
    bool _hasCachedInitialTransforms = false;
};

} // namespace Games::Scripts::UI
