// Drawing as a whole: the application starts it and has it draw each frame.
#pragma once

#include <cstddef>

namespace Engine {

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    std::size_t textureBytes = 0;
    // By the wall clock, until the picture was handed over.
    double milliseconds = 0;
};

namespace Graphics {

// Opens the output that the settings ask for. Throws, with a message for the player, when it cannot.
void Start();
// Throws when a picture of the content turns out to be damaged.
void DrawFrame();

// Of the last frame; all zeros without output.
DrawStatistics Statistics();

} // namespace Graphics
} // namespace Engine
