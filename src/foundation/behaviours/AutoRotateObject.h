// Spins an object about its z axis for as long as this component is enabled.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Games::Scripts {

class AutoRotateObject final : public Component {
public:
    // Seconds a turn.
    float rotateTime = 1;
    // The component's own object unless its builder names another.
    Handle<SceneObject> rotateTrns;
    bool isIgnoreTimeScale = false;
    bool isClockwise = true;

private:
    void WhenAttached() override { rotateTrns = Object(); }
    void WhenEnabled() override;
    void WhenDisabled() override { _rotateSeq.Kill(); }

    Tween _rotateSeq;
};

} // namespace Games::Scripts
