/*
 * Adds a green health bar to the shared damage ticks. Applying the effect colours the bar and
 * starts the ticks; removing it stops them and puts the old colour back.
 */
#include "battle/status/PoisonStatus.h"

#include "battle/characters/BaseCharacter.h"
#include "battle/characters/HealthBar.h"
#include "engine/render/SpriteRenderer.h"

namespace Games::Scripts::Core::Battle {

void PoisonStatus::ApplyEffect()
{
    ChangeHpBarColor(Colors::GREEN);
    StartTicking(IPoison());
}

void PoisonStatus::RemoveEffect()
{
    DamageOverTimeStatus::RemoveEffect();
    RestoreHpBarColor();
}

void PoisonStatus::ChangeHpBarColor(Color color)
{
    if (SpriteRenderer* fill = HpBarFill()) {
        // Only the first call stores the colour. A second one while the bar is green would
        // otherwise save green as the original.
        _originalHpColor = _originalHpColor.value_or(fill->color);
        fill->color = color;
    }
}

void PoisonStatus::RestoreHpBarColor()
{
    SpriteRenderer* fill = HpBarFill();
    if (fill != nullptr && _originalHpColor) {
        fill->color = *_originalHpColor;
        // Emptied so that the next use of this pooled object reads the colour of its new target's
        // bar.
        _originalHpColor.reset();
    }
}

SpriteRenderer* PoisonStatus::HpBarFill() const
{
    return _target && _target->healthBar ? _target->healthBar->FillRenderer() : nullptr;
}

} // namespace Games::Scripts::Core::Battle
