// Pops its object in whenever it is enabled, bounces it when it is pressed, or both. The scales of either motion are
// derived from the one that the builder left the object at.
#pragma once

#include "engine/input/PointerReceivers.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class IUnitAnimation {
public:
    virtual ~IUnitAnimation() = default;

    virtual void PlayAnimation(SceneObject& t) = 0;
};

class ScaleOnEnable final : public IUnitAnimation {
public:
    void PlayAnimation(SceneObject& t) override;

    float startScale = 0;
    float maxScale = 1;
    float baseScale = 1;
    float scaleTime = 0.2F;
    Ease ease = Ease::Linear;

private:
    Sequence _sequence;
};

class ScaleOnClick final : public IUnitAnimation {
public:
    void PlayAnimation(SceneObject& t) override;

    float scaleValue = 0.2F;
    float scaleTime = 0.2F;
    float baseScale = 1;
    float maxScale = 1;
    float easingTime = 0.1F;
    Ease ease = Ease::Linear;

private:
    Sequence _btnSequence;
};

class ScaleUnitAnimation final : public Component, public IPointerDownReceiver {
public:
    void OnPointerDown(const PointerEvent& event) override;

    bool isUseScaleOnEnable = false;
    ScaleOnEnable scaleOnEnableData;
    bool isUseScaleOnClick = false;
    ScaleOnClick scaleOnClick;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
};

} // namespace Games::Scripts::UI
