/*
 * Fills a tile with its icon and amount and animates its size. The plain setups show the amount at
 * once, while the animated one hands it to a routine that counts up to it. The pulse and the count
 * have separate handles, and each stops only its own former run, but both write the scale of this
 * same object and finish at 1.
 */
#include "screens/castle/RewardNode.h"

#include "engine/effects/ParticleEffect.h"

namespace Games::Scripts::UI {
namespace {

constexpr Vector2 PIECE_ICON_SIZE{100, 131};
constexpr Vector2 CURRENCY_ICON_SIZE{88, 88};
constexpr float SHORTEST_PULSE = 0.01F;

} // namespace

void RewardNode::SetupCastle(Sprite bgSprite, Sprite iconSprite, int value)
{
    SetBackground(bgSprite);
    SetUpResult(iconSprite, value);
}

void RewardNode::SetupTower(Sprite iconSprite, int value, Color bgColor)
{
    SetUpResult(iconSprite, value);
    bg->color = bgColor;
}

void RewardNode::SetUpResult(Sprite iconSprite, int value)
{
    SetIcon(iconSprite);
    ShowValue(value);
}

void RewardNode::SetUpResultAnimated(Sprite iconSprite, int value, float duration, float startScale, bool isHero)
{
    SetIcon(iconSprite);
    icon->Rectangle().SetSizeDelta(isHero ? PIECE_ICON_SIZE : CURRENCY_ICON_SIZE);
    PlayScaleAndCount(value, duration, startScale);
}

void RewardNode::SetBackground(Sprite bgSprite)
{
    bg->sprite = bgSprite;
}

void RewardNode::SetUpgradeable(bool isUpgradeable)
{
    if (upgradeableIcon) {
        upgradeableIcon->SetActive(isUpgradeable);
    }
}

void RewardNode::PlayUpgradeFx(float scaleUp, float duration)
{
    _upgradeFxCt.Stop();
    if (particle) {
        particle->Object().SetActive(true);
        particle->Play();
    }
    // With a duration of 0 the loops in IEPulse would not run at all; the shortest pulse still
    // gives a step each way.
    _upgradeFxCt = StartRoutine(IEPulse(scaleUp, duration > 0 ? duration : SHORTEST_PULSE));
}

Routine RewardNode::IEPulse(float scaleUp, float duration)
{
    const float half = duration / 2;
    // The fall is the rise played backward.
    for (const bool isRising : {true, false}) {
        for (float elapsed = 0; elapsed < half;) {
            elapsed += Time::UnscaledDeltaTime();
            const float progress = Clamp01(elapsed / half);
            // The distance from the peak is squared, so the node slows as it nears full swell.
            // With a peak of 1.5, halfway up gives 0.5, squared 0.25, and a scale of 1.375.
            const float fromPeak = isRising ? 1 - progress : progress;
            Object().SetLocalScale(Lerp(scaleUp, 1.0F, fromPeak * fromPeak));
            co_await NextFrame();
        }
    }
    Object().SetLocalScale(1);
}

void RewardNode::PlayScaleAndCount(int targetValue, float duration, float startScale)
{
    // Comes before both paths, so that an earlier count cannot write over the amount shown here.
    _animateCt.Stop();
    if (duration <= 0) {
        Object().SetLocalScale(1);
        ShowValue(targetValue);
        return;
    }
    // A negative scale would mirror the node.
    Object().SetLocalScale(std::max(startScale, 0.0F));
    ShowValue(0);
    _animateCt = StartRoutine(IECount(targetValue, duration));
}

Routine RewardNode::IECount(int targetValue, float duration)
{
    for (float progress = 0; progress < 1;) {
        progress += Time::UnscaledDeltaTime() / duration;
        const float left = 1 - Clamp01(progress);
        // Fast at first and slow at the end: halfway through, 1 - 0.125 = 0.875, so a target of 40
        // already shows 35.
        const float eased = 1 - left * left * left;
        // Each step goes on from the last, so the node has its size well before the count is over.
        Object().SetLocalScale(Lerp(Object().LocalScale(), Vector3(1), eased));
        ShowValue(RoundToInt(eased * static_cast<float>(targetValue)));
        co_await NextFrame();
    }
    Object().SetLocalScale(1);
    // Shows the integer itself, as a large one can lose digits on its way through float.
    ShowValue(targetValue);
}

void RewardNode::SetIcon(Sprite iconSprite) const
{
    icon->sprite = iconSprite;
    icon->Object().SetActive(static_cast<bool>(iconSprite));
}

void RewardNode::ShowValue(int value) const
{
    valueTxt->SetText("+" + std::to_string(value));
}

} // namespace Games::Scripts::UI
