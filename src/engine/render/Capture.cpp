/*
 * Has the `Display` draw cameras off screen, and stores pictures as PNG. The encoding is finished
 * in memory before the file is written, so a failure there leaves the file untouched.
 */
#include "engine/render/Capture.h"

#include "engine/render/Screen.h"
#include "engine/render/drawing/Stage.h"
#include "engine/render/gl/Display.h"
#include "engine/storage/Files.h"

#include <stb/stb_image_write.h>

namespace Engine {

void Picture::SavePng(const std::filesystem::path& file) const
{
    constexpr int CHANNELS = 3;
    const auto append = [](void* png, void* bytes, int count) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    std::string png;
    // The last 0 tells stb that the rows follow each other without padding.
    if (stbi_write_png_to_func(append, &png, width, height, CHANNELS, pixels.data(), 0) == 0) {
        throw std::runtime_error("Cannot encode " + file.string());
    }
    Files::Write(file, png);
}

Picture Capture::WholeScreen(float scale)
{
    // Each side is rounded by itself: 1280 by 720 at 0.33 gives 422 by 238.
    const Vector2 size(RoundToInt(Screen::Width() * scale), RoundToInt(Screen::Height() * scale));
    return Display::Get().Photograph(Stage::Get().CamerasByDepth(), size);
}

Picture Capture::CameraView(const Camera& camera, int width, int height)
{
    return Display::Get().Photograph(std::array{&camera}, Vector2(width, height));
}

} // namespace Engine
