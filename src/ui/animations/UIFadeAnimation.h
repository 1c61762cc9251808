// Fades a view in and out. It runs on scaled time, so it is no kind for what shows while a battle is paused.
#pragma once

#include "engine/canvas/UiGroup.h"
#include "ui/animations/UIDefaultAnimation.h"

namespace Games::Scripts::UI {

class UIFadeAnimation final : public UIDefaultAnimation {
public:
    IAnimation& OnStart() override;
    IAnimation& OnReverse() override;

    float fadeTime = 0.25F;
    // The object's own group, unless the builder gives another.
    Handle<UiGroup> canvasGroup;

private:
    void WhenAttached() override { canvasGroup = Object().GetOrAdd<UiGroup>(); }
    IAnimation& Fade(float from, float to);
};

} // namespace Games::Scripts::UI
