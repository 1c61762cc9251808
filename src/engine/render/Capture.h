// Pictures of the game as it stands, drawn off screen. Without output there is nothing to draw with, and these throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

class Camera;

struct Picture {
    int width = 0;
    int height = 0;
    // Red, green and blue bytes, in rows from the top down.
    std::vector<std::uint8_t> pixels;

    // Makes the folders that it needs. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

namespace Capture {

// All the cameras, at a multiple of the screen's size.
Picture WholeScreen(float scale = 1);
// One camera alone. It keeps the height of its view, and sees as wide as the picture's shape allows.
Picture CameraView(const Camera& camera, int width, int height);

} // namespace Capture
} // namespace Engine
