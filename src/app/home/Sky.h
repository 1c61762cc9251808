// What moves in the sky of the home pages.
#pragma once

#include "app/kit/Placement.h"
#include "engine/canvas/Image.h"

namespace Games::Scripts::App {

struct Cloud {
    const char* key;
    // Where it is when the page first opens, from its anchor in the parent.
    Vector2 start;
    // In canvas units a second.
    float speed;
    float scale = 1;
};

// It drifts to the right, leaves the screen and comes in again from the left.
Image& AddCloud(Kit::Parent sky, const Cloud& cloud, Vector2 anchor = Anchor::CENTER);

} // namespace Games::Scripts::App
