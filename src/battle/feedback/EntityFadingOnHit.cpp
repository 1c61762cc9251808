/*
 * Plays the hit flash as a routine that either switches a sprite tint on and off or sets a white
 * overlay and lets a tween fade it. The tween outlives the routine that starts it, so the two are
 * held and ended separately. Hiding puts back the resting look of whichever way is in use.
 */
#include "battle/feedback/EntityFadingOnHit.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr PropertyId OverlayColor = PropertyNamed("_OverlayColor");
constexpr float WaitForSecond = 0.1F;
constexpr float OVERLAY_FADE_TIME = 0.2F;

} // namespace

void EntityFadingOnHit::ShowFade()
{
    if (Object().IsActiveInHierarchy()) {
        _fadeCt.Stop();
        // Stopping the routine does not stop a fade that it has already started; left running,
        // that fade would go on writing its colour over the new flash.
        _overlayTween.Complete();
        _fadeCt = StartRoutine(IEFade());
    }
}

void EntityFadingOnHit::HideFade()
{
    _overlayTween.Complete();
    if (isUseSpriteRenderer) {
        SetTint(HideColor);
    } else {
        SetOverlay(None);
    }
}

Routine EntityFadingOnHit::IEFade()
{
    co_await NextFrame();
    for (int i = 0; i < FADING_COUNT; ++i) {
        if (isUseSpriteRenderer) {
            SetTint(HitColor);
            co_await Seconds(WaitForSecond);
            SetTint(HideColor);
        } else {
            SetOverlay(HitColorWhite);
            co_await Seconds(WaitForSecond);
            const auto fade = [this](Color color) { SetOverlay(color); };
            // The fade takes 0.2 seconds but the wait below only 0.1, so with a single flash the
            // routine ends halfway through the fade.
            _overlayTween = Tweens::FromTo(*this, HitColorWhite, None, OVERLAY_FADE_TIME, fade).Unscaled();
        }
        co_await Seconds(WaitForSecond);
    }
}

void EntityFadingOnHit::SetOverlay(Color color) const
{
    // The shared material is preferred, so that one write colours all the parts that use it;
    // without one, the renderer's own material is coloured.
    const MaterialRef& shared = entityRender->SharedMaterial();
    (shared ? shared : entityRender->OwnMaterial())->SetColor(OverlayColor, color);
}

void EntityFadingOnHit::SetTint(Color color) const
{
    // The single sprite wins: when it is set, the list is not touched.
    if (spriteRenderer) {
        spriteRenderer->color = color;
        return;
    }
    for (const Handle<SpriteRenderer>& part : spriteRenderers) {
        part->color = color;
    }
}

} // namespace Games::Scripts::Core::Battle
