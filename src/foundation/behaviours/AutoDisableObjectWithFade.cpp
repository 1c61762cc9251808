/*
 * Each enabling restarts the fade from full opacity, and its completion hides the object, which
 * disables this component in turn.
 */
#include "foundation/behaviours/AutoDisableObjectWithFade.h"

#include "engine/canvas/CanvasTweens.h"
#include "foundation/helpers/GameExtension.h"

namespace Games::Scripts {

void AutoDisableObjectWithFade::WhenEnabled()
{
    canvasGroup->SetAlpha(1);
    _myTween.Kill();
    _myTween = Tweens::Fade(*canvasGroup, 0, showTime).SetEase(Ease::InBack);
    _myTween.OnComplete([this] { GameExtension::Hide(*this); });
}

} // namespace Games::Scripts
