/*
 * Answers a hit with a shake of the body's scale and a flash of its renderers' overlay colour. The
 * two are separate sequences with separate guards, so one may start anew while the other is still
 * playing or has nothing to act on.
 */
#include "battle/feedback/GetDamageEffect.h"

#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace Games::Scripts::Core::Battle {
namespace {

constexpr PropertyId Black = PropertyNamed("_OverlayColor");
constexpr float DURATION = 0.25F;
constexpr int SHAKE_VIBRATO = 20;

} // namespace

void GetDamageEffect::ActiveEffect()
{
    ActiveScaleEffect();
    ActiveFadeMeshEffect();
}

void GetDamageEffect::ActiveScaleEffect()
{
    // A second shake on top of a running one would start from a scale that is already distorted,
    // so hits during a shake are passed over.
    if (!body || _scaleEffect.IsPlaying()) {
        return;
    }
    _scaleEffect.Kill();
    _scaleEffect = Sequence(*this);
    _scaleEffect.Append(Tweens::ShakeScale(*body, {shakeStrength, shakeStrength, 0}, DURATION, SHAKE_VIBRATO));
}

void GetDamageEffect::ActiveFadeMeshEffect()
{
    if (renderer.empty() || _fadeMeshEffect.IsPlaying()) {
        return;
    }
    _fadeMeshEffect.Kill();
    _fadeMeshEffect = Sequence(*this);
    for (const Handle<Renderer>& part : renderer) {
        if (!part) {
            break;
        }
        // The part's own material is used, so that others drawn with the same shared one do not
        // flash too.
        const MaterialRef material = part->OwnMaterial();
        const auto setOverlay = [material](Color color) { material->SetColor(Black, color); };
        // Joined tweens run side by side, so the parts flash together. Each goes from its present
        // overlay to the tint and is then cut to clear, as the tween itself ends on the full tint.
        _fadeMeshEffect.Join(
            Tweens::FromTo(*part, material->GetColor(Black), colorTine, DURATION, setOverlay).OnComplete([setOverlay] {
                setOverlay(Colors::CLEAR);
            }));
    }
}

} // namespace Games::Scripts::Core::Battle
