/*
 * Plays the meter from empty to burst. Init stops what still moves, restores the resting look and
 * runs the timed part as a routine that StopRun can cancel. That routine raises the fill frame by
 * frame through UpdateFillAndTrigger, which starts the chest and marker animations without waiting
 * for them, and ends with Burst. Every reset writes back the poses that CacheInitialTransforms
 * recorded, so these must be recorded before the first SetDefault.
 */
#include "screens/result/ChestProgress.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/helpers/GameExtension.h"

#include <utility>

namespace Games::Scripts::UI {
namespace {

constexpr float FULL_PERCENT = 100;
constexpr float START_DELAY = 0.5F;
constexpr float BAR_SHRINK_TIME = 0.25F;
constexpr float BURST_SCALE = 1.08F;
constexpr float HIDE_DELAY = 0.05F;

void Place(SceneObject& object, Vector3 position, Quaternion rotation, Vector3 scale)
{
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

} // namespace

void ChestProgress::CacheInitialTransforms()
{
    // Recorded once only: a later call could catch poses in the middle of an animation, and would
    // append a second set to the lists.
    if (std::exchange(_hasCachedInitialTransforms, true)) {
        return;
    }
    // An unset marker still adds an entry to each list, so that an index means the same marker
    // here and in progressPoint.
    for (const Handle<Image>& point : progressPoint) {
        _pointInitialLocalPos.push_back(point ? point->Object().LocalPosition() : Vector3(0));
        _pointInitialLocalRot.push_back(point ? point->Object().LocalRotation() : Quaternion());
        _pointInitialLocalScale.push_back(point ? point->Object().LocalScale() : Vector3(1));
    }
    const SceneObject& chest = chestImage->Object();
    _chestInitialLocalPos = chest.LocalPosition();
    _chestInitialLocalRot = chest.LocalRotation();
    _chestInitialLocalScale = chest.LocalScale();
    // Burst leaves this scale at zero. Recording that would keep the bar invisible after each
    // reset, so the default of 1 stands instead.
    if (progressContent->LocalScale() != Vector3(0)) {
        _progressContentInitialScale = progressContent->LocalScale();
    }
}

void ChestProgress::SetDefault() const
{
    GameExtension::Hide(*openChestVFX);
    progressContent->SetLocalScale(_progressContentInitialScale);

    if (!chestSprites.empty()) {
        chestImage->sprite = chestSprites.front();
    }
    chestImage->color = Colors::WHITE;
    Place(chestImage->Object(), _chestInitialLocalPos, _chestInitialLocalRot, _chestInitialLocalScale);

    fillImage->SetFillAmount(0);
    textProgress->SetText("0%");

    for (std::size_t i = 0; i < progressPoint.size(); ++i) {
        if (const Handle<Image>& point = progressPoint[i]) {
            point->color = Colors::WHITE;
            RestorePoint(i);
        }
    }
}

void ChestProgress::RestorePoint(std::size_t index) const
{
    Image& point = *progressPoint[index];
    GameExtension::Show(point);
    point.SetAlpha(1);
    // A marker added to the list after the recording has no stored pose, and stays where it is.
    if (index < _pointInitialLocalPos.size()) {
        Place(point.Object(), _pointInitialLocalPos[index], _pointInitialLocalRot[index],
              _pointInitialLocalScale[index]);
    }
}

Routine ChestProgress::Init(float percentage)
{
    // Before the reset, since a tween still running would write over the restored values.
    StopRun();
    SetDefault();

    // 0.5 becomes 50 and 1 becomes 100, while 40 stays 40. Negative values end at 0 and anything
    // above 100 at 100.
    const float percent = std::clamp(percentage <= 1 ? percentage * FULL_PERCENT : percentage, 0.0F, FULL_PERCENT);
    co_await Completion(_initCts.Add(StartAsync(Run(percent))));
    // Not within the run, which hiding would stop.
    GameExtension::Hide(*this);
}

Routine ChestProgress::Run(float percent)
{
    co_await UnscaledSeconds(START_DELAY);
    // Cleared before the first update, so that each run can set off its milestones again.
    _pointPlayed = {};
    _chestTransitionPlayed = {};

    // The fill slows towards its end: with a target of 80 and 1.2 seconds, it already shows 60
    // after 0.6. A target of 0 skips the loop.
    for (float elapsed = 0; elapsed < fillDuration && percent > 0;) {
        elapsed += Time::UnscaledDeltaTime();
        UpdateFillAndTrigger(percent * Evaluate(Ease::OutQuad, Clamp01(elapsed / fillDuration)));
        co_await NextFrame();
    }
    // Reaches the target even when fillDuration is 0 and the loop never ran. After a normal fill
    // it repeats the last value, and the flags keep the milestones from playing twice.
    UpdateFillAndTrigger(percent);

    co_await UnscaledSeconds(afterFillDelay);
    co_await Burst();
}

Routine ChestProgress::Burst()
{
    // Not awaited, so the bar shrinks while the chest swells and fades.
    Tweens::Scale(*progressContent, 0, BAR_SHRINK_TIME).SetEase(Ease::InBack).Unscaled();

    const auto release = [this] {
        GameExtension::Show(*openChestVFX);
        openChestVFX->Play();
    };
    SceneObject& chest = chestImage->Object();
    // The swell and the fade start together. With the default times the fade ends last, at 0.25
    // seconds, which releases the effect, and the interval brings the whole to 0.3.
    co_await Sequence(chest)
        .Append(Tweens::Scale(chest, _chestInitialLocalScale * BURST_SCALE, explodeBounceDuration / 2)
                    .SetEase(Ease::OutBack))
        .Join(Tweens::Fade(*chestImage, 0, fadeOutDuration).SetEase(Ease::InQuad).OnComplete(release))
        .AppendInterval(HIDE_DELAY)
        .Unscaled();
}

void ChestProgress::UpdateFillAndTrigger(float currentPercent)
{
    fillImage->SetFillAmount(currentPercent / FULL_PERCENT);
    textProgress->SetText(std::to_string(FloorToInt(currentPercent)) + "%");

    // All markers are checked each time, as one long frame may pass several. With a range of 3,
    // the chest for 25 changes at 22 and its marker plays at 25, so a run that ends at 23 changes
    // the chest alone. The threshold is tested before the exchange, which would otherwise use up
    // the flag too early.
    for (std::size_t i = 0; i < MARKER_COUNT; ++i) {
        const float milestone = PercentOfMarker(i);
        if (currentPercent >= milestone - chestTransitionTriggerRangePercent
            && !std::exchange(_chestTransitionPlayed[i], true)) {
            PlayChestTransitionToNextSprite(static_cast<int>(i) + 1);
        }
        if (currentPercent >= milestone && !std::exchange(_pointPlayed[i], true)) {
            StartAsync(PlayProgressPoint(static_cast<int>(i)));
        }
    }
}

void ChestProgress::PlayChestTransitionToNextSprite(int segmentIndex)
{
    // With fewer sprites than milestones, the chest keeps the last picture it had.
    if (segmentIndex < 0 || std::cmp_greater_equal(segmentIndex, chestSprites.size()) || !chestImage) {
        return;
    }
    SceneObject& chest = chestImage->Object();
    // The recorded scale, not the present one, so that a transition cut short does not make the
    // next one grow from a swollen chest.
    const Vector3 restScale = _chestInitialLocalScale;
    // The callbacks run after this method has returned, so they hold their own copies of the
    // handle and the sprite.
    const auto show = [image = chestImage](Sprite sprite) { return [image, sprite] { image->sprite = sprite; }; };

    chest.SetLocalScale(restScale);
    Sequence(chest)
        .Append(
            Tweens::Scale(chest, restScale * chestTransitionScale, chestTransitionScaleDuration).SetEase(Ease::OutBack))
        .AppendCallback(show(whiteSprite))
        .AppendInterval(chestTransitionWhiteDuration)
        .AppendCallback(show(chestSprites[static_cast<std::size_t>(segmentIndex)]))
        .Append(Tweens::Scale(chest, restScale, chestTransitionScaleDuration).SetEase(Ease::InOutQuad))
        .Unscaled();
}

Routine ChestProgress::PlayProgressPoint(int pointIndex) const
{
    // A negative index turns into a huge one here, and fails the range test below.
    const auto index = static_cast<std::size_t>(pointIndex);
    if (index >= progressPoint.size() || !progressPoint[index]) {
        co_return;
    }
    Image& point = *progressPoint[index];
    SceneObject& marker = point.Object();
    // The rise and the turn below are measured from the present pose, so the marker must be back
    // in its first one.
    RestorePoint(index);

    const float duration = milestonePointAnimDuration;
    const Vector3 turned{0, 0, marker.LocalRotation().EulerAngles().z + milestonePointRotate};
    co_await Sequence(marker)
        .Append(
            Tweens::LocalMoveY(marker, marker.LocalPosition().y + milestonePointRise, duration).SetEase(Ease::OutQuad))
        .Join(Tweens::LocalRotate(marker, turned, duration, Turn::Full).SetEase(Ease::InOutQuad))
        .Join(Tweens::Fade(point, 0, duration).SetEase(Ease::Linear))
        .Unscaled();
}

void ChestProgress::WhenDisabled()
{
    StopRun();
}

void ChestProgress::StopRun()
{
    // Cancelling the run is not enough: the bar's shrinking and the chest's transitions are not
    // awaited by it, so their tweens are killed separately.
    _initCts.Cancel();
    KillAllTweensSafe();
}

void ChestProgress::KillAllTweensSafe() const
{
    // Fades belong to the image, but scaling, moving and turning to its object, so both are
    // cleared.
    const auto killOn = [](const Handle<Image>& image) {
        if (image) {
            Tweens::KillAll(*image);
            Tweens::KillAll(image->Object());
        }
    };
    if (progressContent) {
        Tweens::KillAll(*progressContent);
    }
    killOn(chestImage);
    std::ranges::for_each(progressPoint, killOn);
}

} // namespace Games::Scripts::UI
