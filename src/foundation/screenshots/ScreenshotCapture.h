// A developer's tool that saves pictures of the game as PNG files, in "Screenshots" under the data folder.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

namespace Games::Scripts {

class ScreenshotCapture final : public Component {
public:
    int resolutionWidth = 2160;
    int resolutionHeight = 3840;
    // The main camera when empty.
    Handle<Camera> targetCamera;

    // All that the player sees, at twice the screen's resolution.
    void CaptureFullScreen() const;
    // What the target camera alone sees, at the resolution above.
    void CaptureScreenshotNoUI() const;
};

} // namespace Games::Scripts
