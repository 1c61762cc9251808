// Makes an object of the interface's world glide after the pointer, paused or not. A tool for recording footage.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle {

class DragAndDropHandle final : public Component {
public:
    // The share of the remaining way that it covers in a second's worth of frames.
    float smoothSpeed = 10;

private:
    void Update() override;
};

} // namespace Games::Scripts::Core::Battle
