/*
 * Pairs each accepted press with one release through `_isScaledByPress`. A press that is refused
 * leaves the flag unset, so its release does nothing, while an accepted one springs back even if
 * the button has since been disabled.
 */
#include "ui/buttons/ButtonTavo.h"

#include "engine/tween/Tweens.h"
#include "foundation/sound/AudioManager.h"

namespace Games::Scripts::UI::ButtonTavo {

void CustomButton::OnPointerDown(const PointerEvent& event)
{
    if (!AcceptsClicks()) {
        return;
    }
    Button::OnPointerDown(event);
    PlayClickSound();
    _isScaledByPress = true;
    ScaleTo(maxScale, scaleTime);
}

void CustomButton::OnPointerUp(const PointerEvent& event)
{
    // A button that was switched off under the finger must still spring back.
    if (std::exchange(_isScaledByPress, false)) {
        Button::OnPointerUp(event);
        ScaleTo(baseScale, easingTime);
    }
}

void CustomButton::PlayClickSound() const
{
    if (AcceptsClicks()) {
        AudioManager::PlayAudio(AudioType::ButtonClick);
    }
}

void CustomButton::ScaleTo(float scale, float duration)
{
    // The new tween starts from whatever scale the old one had reached, so a short tap turns back
    // midway.
    _btnTween.Kill();
    _btnTween = Tweens::Scale(Object(), scale, duration).SetEase(ease).SetClock(clock);
}

} // namespace Games::Scripts::UI::ButtonTavo
