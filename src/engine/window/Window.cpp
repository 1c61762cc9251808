#include "engine/window/Window.h"

#include "engine/application/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteTexels.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Engine {
namespace {

// Leaves room for the title bar.
constexpr float SHARE_OF_DESKTOP = 0.94F;
constexpr float SMALLEST_SCALE = 1.0F / 6;
// Far longer than any frame takes; a driver that has hung is not waited for beyond it.
constexpr GLuint64 LONGEST_FRAME_NS = 1'000'000'000;

void WaitFor(GLsync fence)
{
    glClientWaitSync(fence, 0, LONGEST_FRAME_NS);
    glDeleteSync(fence);
}

Vector2 SizeThatFitsDesktop()
{
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return Screen::Size();
    }
    return Letterbox(Screen::Size(), Vector2(desktop.w, desktop.h) * SHARE_OF_DESKTOP).Area().Size();
}

// A driver that draws on the processor starts a thread for each core. The game's own thread makes the next frame while
// the last one is being drawn, so it is left a core of its own, unless the player has chosen otherwise.
void LeaveACoreToTheGame()
{
    const int cores = SDL_GetCPUCount();
    if (cores > 2) {
        SDL_setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
    }
}

SDL_Window* OpenWindow(bool isOffscreen)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size(isOffscreen ? Screen::Size() : SizeThatFitsDesktop());
    return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Video::Video(bool isOffscreen)
{
    // Without this the click that focuses the window is lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger then arrives as the mouse does, and the others not at all.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a missing driver ends the process before the game can say what is wrong.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Only a window's loop answers the quit event into which SDL turns SIGTERM and SIGINT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        // Trying Wayland where there is none prints a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    LeaveACoreToTheGame();
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    // With no display SDL falls back, without a word, on a driver that shows nothing.
    const std::string_view driver = hasStarted ? SDL_GetCurrentVideoDriver() : "";
    if (!hasStarted || (!isOffscreen && (driver == "offscreen" || driver == "dummy"))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window()
    : _isOffscreen(Application::Settings().output != Output::Window),
      _video(_isOffscreen),
      _window(OpenWindow(_isOffscreen), SDL_DestroyWindow),
      _glContext(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext)
{
    if (!_glContext) {
        throw std::runtime_error(std::string("The game needs a graphics driver with OpenGL ES 3: ") + SDL_GetError());
    }
    if (!_isOffscreen) {
        const glm::ivec2 smallest(Screen::Size() * SMALLEST_SCALE);
        SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
        // It may be refused; the loop keeps the pace either way.
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window()
{
    if (_frameInFlight != nullptr) {
        WaitFor(static_cast<GLsync>(_frameInFlight));
    }
}

Window& Window::Get()
{
    return Context::Get<Window>();
}

void Window::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(_window.get(), title.c_str());
}

void Window::SetIcon(const Sprite& icon)
{
    SpriteTexels texels = ReadTexels(icon);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(texels.colors.data(), texels.width, texels.height, 32, texels.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), surface.get());
}

Vector2 Window::Size() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Rect Window::PictureArea() const
{
    return Letterbox(Screen::Size(), Size()).Area();
}

// On a dense display events count in units larger than pixels.
Vector2 Window::ToScreen(Vector2 windowPoint) const
{
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return Letterbox(Screen::Size(), size).ToScreen(windowPoint);
}

void Window::Present()
{
    if (!_isOffscreen) {
        SDL_GL_SwapWindow(_window.get());
        return;
    }
    GLsync handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (_frameInFlight != nullptr) {
        WaitFor(static_cast<GLsync>(_frameInFlight));
    } else {
        glClientWaitSync(handedOver, 0, LONGEST_FRAME_NS);
    }
    _frameInFlight = handedOver;
}

} // namespace Engine
