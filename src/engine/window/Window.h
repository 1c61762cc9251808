// The window with its OpenGL ES 3 context; with off-screen output, one that no display shows. The context owns it.
#pragma once

#include "engine/window/Letterbox.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class Sprite;

class Window final {
public:
    // Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    static Window& Get();

    void SetTitle(const std::string& title);
    void SetIcon(const Sprite& icon);

    // In pixels.
    Vector2 Size() const;
    Rect PictureArea() const;
    // From the position of a mouse event to the screen's pixels.
    Vector2 ToScreen(Vector2 windowPoint) const;

    // Shows what has been drawn. Off screen it hands the frame over and waits only for the one before, so that the
    // driver draws while the game makes the next frame; the first frame is waited for whole.
    void Present();

private:
    class Video final {
    public:
        explicit Video(bool isOffscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    bool _isOffscreen;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _glContext;
    // Off screen, the fence of the frame that the driver may still be drawing: a GLsync, which this header leaves
    // opaque so that it needs no GL.
    void* _frameInFlight = nullptr;
};

} // namespace Engine
