/*
 * Takes a frame from the stage through the batcher and the device to the window, and times it.
 * Photograph goes the same way with the same batcher, but ends in memory and leaves the statistics
 * as they were.
 */
#include "engine/render/gl/Display.h"

#include "engine/application/Application.h"
#include "engine/render/drawing/Stage.h"

#include <chrono>

namespace Engine {

Display& Display::Get()
{
    if (Application::Settings().output == Output::None) {
        throw std::runtime_error("Nothing can be drawn while the application runs without output");
    }
    return Context::Get<Display>();
}

void Display::DrawFrame()
{
    const auto start = std::chrono::steady_clock::now();
    // The first picture does not wait for any of it.
    if (_hasShownPicture) {
        _device.WarmUp();
    }
    const Rect area = _window.PictureArea();
    Stage& stage = Stage::Get();
    stage.Paint(stage.CamerasByDepth(), area.Size(), _batcher);
    _statistics = _device.DrawToWindow(_batcher, area.min, _window.Size());
    _window.Present();
    // This must follow DrawToWindow, whose result replaces all the statistics. The time includes
    // the warm-up and Present.
    _statistics.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A frame without draw calls does not count as a picture, so warming up waits until something
    // has been drawn.
    _hasShownPicture = _hasShownPicture || _statistics.drawCalls > 0;
}

Picture Display::Photograph(std::span<const Camera* const> cameras, Vector2 size)
{
    Stage::Get().Paint(cameras, size, _batcher);
    return _device.DrawToMemory(_batcher);
}

} // namespace Engine
