// Fades its object out each time it is shown, and then hides it. The object does not go back to a pool.
#pragma once

#include "engine/canvas/UiGroup.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts {

class AutoDisableObjectWithFade final : public Component {
public:
    // The object's own group, which is added if it has none.
    Handle<UiGroup> canvasGroup;
    // Scaled seconds.
    float showTime = 1;

private:
    void WhenAttached() override { canvasGroup = Object().GetOrAdd<UiGroup>(); }
    void WhenEnabled() override;
    void WhenDisabled() override { _myTween.Kill(); }

    Tween _myTween;
};

} // namespace Games::Scripts
