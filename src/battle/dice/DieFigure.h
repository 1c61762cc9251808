// What is seen of a die, on a child of it. It shows the die from a little aside, so that even at rest it reads as a
// cube, and a face that is seen too flat to be read shows its pips in place of its icon and count.
#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Games::Scripts::Core::Battle {

class SideData;

class DieFigure final : public Component {
public:
    struct Face {
        // A child of the figure, with its front towards its own -z.
        Handle<SideData> side;
        // The lighter ground of the icon and the count.
        Handle<SpriteRenderer> plate;
        Handle<SpriteRenderer> pips;
    };

    // In the world, after the die's own turn.
    Quaternion tilt;
    std::vector<Face> faces;

private:
    void LateUpdate() override;
};

} // namespace Games::Scripts::Core::Battle
