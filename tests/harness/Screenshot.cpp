/*
 * Saves the screen as a picture and reads single pixels from a captured one.
 */
#include "harness/Screenshot.h"

namespace Testing {

void SaveScreenshot(const std::filesystem::path& file, float scale)
{
    Engine::Capture::WholeScreen(scale).SavePng(std::filesystem::absolute(file));
}

Engine::Color ColorAt(const Engine::Picture& picture, Engine::Vector2 point)
{
    // Rows are stored from the top, so y is flipped: at height 100, y 0 reads row 99. Each pixel
    // takes three bytes.
    const int row = picture.height - 1 - Engine::FloorToInt(point.y);
    const auto first = 3 * static_cast<std::size_t>(row * picture.width + Engine::FloorToInt(point.x));
    return Engine::Color::FromBytes(picture.pixels.at(first), picture.pixels.at(first + 1),
                                    picture.pixels.at(first + 2));
}

} // namespace Testing
