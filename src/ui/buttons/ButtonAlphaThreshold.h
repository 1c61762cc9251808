// Lets taps pass through the clear parts of an irregular button. Add it after the image.
#pragma once

#include "engine/canvas/Image.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::UI {

class ButtonAlphaThreshold final : public Component {
public:
    Handle<Image> btnIm;
    float threshold = 0.1F;

private:
    void WhenAttached() override { btnIm = Object().Find<Image>(); }
    void WhenStarted() override { btnIm->alphaHitThreshold = threshold; }
};

} // namespace Games::Scripts::UI
