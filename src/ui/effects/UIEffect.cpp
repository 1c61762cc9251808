#include "ui/effects/UIEffect.h"

#include "engine/canvas/CanvasTweens.h"
#include "ui/OwnComponents.h"

namespace Games::Scripts::UI {

void UIEffect::Restart()
{
    _progress.Kill();
    _progress = Sequence(*this);
}

void UIEffectFade::Active()
{
    Deactivate();
    for (const UIEffectFadeElement& element : elements) {
        Progress().Join(Tweens::Fade(*element.target, 1, element.duration));
    }
}

void UIEffectFade::Deactivate()
{
    Restart();
    for (const UIEffectFadeElement& element : elements) {
        element.target->SetAlpha(0);
    }
}

void UIEffectSlider::Active()
{
    Deactivate();
    for (const UIEffectSliderElement& element : elements) {
        Progress().Join(Tweens::AnchoredMove(*element.target, element.to, element.duration).SetEase(element.ease));
    }
}

void UIEffectSlider::Deactivate()
{
    Restart();
    for (const UIEffectSliderElement& element : elements) {
        element.target->SetAnchoredPosition(element.from);
    }
}

void CustomShowUiViews::WhenAttached()
{
    views = OwnComponents<UIEffect>(Object());
}

void CustomShowUiViews::Active() const
{
    for (const Handle<UIEffect>& view : views) {
        view->Active();
    }
}

void CustomShowUiViews::Deactivate() const
{
    for (const Handle<UIEffect>& view : views) {
        view->Deactivate();
    }
}

} // namespace Games::Scripts::UI
