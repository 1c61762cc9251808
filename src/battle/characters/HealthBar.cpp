/*
 * Shows health by cutting both fills from the right, so a clip of 0 is a full bar and 1 an empty
 * one. `UpdateHealthBar` moves the front fill at once and lets the trailing fill follow by a
 * tween; `Init` sets both to full for a new life.
 */
#include "battle/characters/HealthBar.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/helpers/GameExtension.h"
#include "foundation/helpers/NumberText.h"

namespace Games::Scripts::Core::Battle {
namespace {

// The share of the bar that is cut away from the right.
constexpr PropertyId ClipUvRight = PropertyNamed("_ClipUvRight");
constexpr float TRANSITION_TIME = 0.2F;
constexpr float EMPTY_TOLERANCE = 1e-6F;

void SetClip(SpriteRenderer& fill, float clip)
{
    fill.OwnMaterial()->SetFloat(ClipUvRight, Clamp01(clip));
}

std::string PlainText(float health)
{
    return NumberText::General(health, NumberText::FLOAT_DIGITS);
}

} // namespace

void HealthBar::Init(const BaseStat& stat, bool isAutoActive)
{
    // A tween left from the last life would cut the trail again, or hide the bar as it ends.
    _fillTransitionTween.Kill();
    if (isShowText) {
        txtCurrentHealth->SetText(PlainText(std::max(std::min(stat.currentValue, stat.initValue), 0.0F)));
    }
    SetClip(*fillRenderer, 0);
    SetClip(*fillTransitionRenderer, 0);
    Object().SetActive(isAutoActive);
}

void HealthBar::UpdateHealthBar(const BaseStat& stat)
{
    // Read before the front fill changes. When health drops from 40 to 30 of 40, the trail goes
    // from 0 to 0.25.
    const float from = fillRenderer->OwnMaterial()->GetFloat(ClipUvRight);
    const float to = stat.initValue > 0 ? Clamp01(1 - stat.currentValue / stat.initValue) : 1;
    SetClip(*fillTransitionRenderer, from);
    SetClip(*fillRenderer, to);

    const auto trail = [this](float clip) { SetClip(*fillTransitionRenderer, clip); };
    _fillTransitionTween.Kill();
    _fillTransitionTween = Tweens::FromTo(*this, from, to, TRANSITION_TIME, trail).SetEase(Ease::InQuad);
    if (std::abs(stat.currentValue) < EMPTY_TOLERANCE) {
        _fillTransitionTween.OnComplete([this] { GameExtension::Hide(*this); });
    }

    if (isShowText) {
        const bool isFull = stat.currentValue >= stat.initValue;
        // Health above the initial value is shown as the initial value.
        txtCurrentHealth->SetText(isFull ? PlainText(stat.initValue) : GameExtension::FormatDmg(stat.currentValue));
    }
    GameExtension::Show(*this);
}

} // namespace Games::Scripts::Core::Battle
