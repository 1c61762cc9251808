// All that an application that draws has for it: the window, the device and the batcher. The context owns it.
#pragma once

#include "engine/render/gl/Device.h"
#include "engine/window/Window.h"

namespace Engine {

class Display final {
public:
    // Throws when the application has no output.
    static Display& Get();

    void DrawFrame();
    Picture Photograph(std::span<const Camera* const> cameras, Vector2 size);
    const DrawStatistics& Statistics() const { return _statistics; }

private:
    // First, because the device needs its GL context.
    Window& _window = Window::Get();
    Device _device;
    Batcher _batcher;
    DrawStatistics _statistics;
    bool _hasShownPicture = false;
};

} // namespace Engine
