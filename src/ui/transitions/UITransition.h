// A transition that draws its cover in as well as out, by driving a material's progress. A scene manager.
#pragma once

#include "engine/render/Material.h"
#include "foundation/singletons/MonoSingleton.h"
#include "ui/Callback.h"

namespace Games::Scripts::UI {

class UITransition final : public MonoSingleton<UITransition> {
public:
    // Covers, calls back, waits until the check holds and uncovers.
    void Transition(Callback loadCallBack, Predicate checkLoadComplete);
    float DeltaTime() const;

    Handle<SceneObject> rawIm;
    MaterialRef material;
    bool useUnscaledDeltaTime = false;
    // Of each half.
    float transitionDuration = 0;

private:
    static constexpr PropertyId _Progress = PropertyNamed("_Progress");

    Routine TickProgressPropertyInMaterial(float duration, Callback loadCallBack, Predicate checkLoadComplete);
    Routine IESweep(float start, float end, float duration) const;
};

} // namespace Games::Scripts::UI
