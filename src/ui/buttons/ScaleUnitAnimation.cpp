#include "ui/buttons/ScaleUnitAnimation.h"

#include "ui/buttons/Bounce.h"

namespace Games::Scripts::UI {
namespace {

constexpr float POP_IN_OVERSHOOT = 0.1F;
constexpr float POP_IN_SETTLE_TIME = 0.1F;

} // namespace

void ScaleOnEnable::PlayAnimation(SceneObject& t)
{
    _sequence.Kill();
    t.SetLocalScale(startScale);
    _sequence = Bounce(t, {maxScale, scaleTime}, {baseScale, POP_IN_SETTLE_TIME}, ease);
}

void ScaleOnClick::PlayAnimation(SceneObject& t)
{
    _btnSequence.Kill();
    t.SetLocalScale(baseScale);
    _btnSequence = Bounce(t, {maxScale, scaleTime}, {baseScale, easingTime}, ease);
}

void ScaleUnitAnimation::WhenCreated()
{
    const float scale = Object().LocalScale().x;
    scaleOnEnableData.baseScale = scale;
    scaleOnEnableData.maxScale = scale + POP_IN_OVERSHOOT;
    scaleOnClick.baseScale = scale;
    scaleOnClick.maxScale = scale + scaleOnClick.scaleValue;
}

void ScaleUnitAnimation::WhenEnabled()
{
    if (isUseScaleOnEnable) {
        scaleOnEnableData.PlayAnimation(Object());
    }
}

void ScaleUnitAnimation::OnPointerDown(const PointerEvent& /*event*/)
{
    if (isUseScaleOnClick) {
        scaleOnClick.PlayAnimation(Object());
    }
}

} // namespace Games::Scripts::UI
