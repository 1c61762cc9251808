// Runs an application in its window: passes on the pointer, keeps to 60 frames a second and rests while minimised.
#pragma once

#include <chrono>

union SDL_Event;
struct SDL_WindowEvent;

namespace Engine {

class Application;

class MainLoop final {
public:
    explicit MainLoop(Application& application) : _application(application) {}

    // Returns when the window is closed, or the process is asked to end.
    void Run();

private:
    using WallClock = std::chrono::steady_clock;

    void RestWhileHidden();
    void React(const SDL_Event& event);
    void React(const SDL_WindowEvent& event);
    double TakeElapsedSeconds();

    Application& _application;
    WallClock::time_point _lastFrame = WallClock::now();
    bool _isHidden = false;
    bool _isQuitting = false;
};

} // namespace Engine
