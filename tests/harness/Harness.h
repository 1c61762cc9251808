// Runs the real engine without a window, on a save of its own, and steps its clock by hand.
#pragma once

#include "engine/application/Application.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

struct LogLine {
    Engine::LogType type;
    std::string text;
};

class Harness {
public:
    // Makes an empty data folder, which goes with the harness. Nothing runs until `Start`.
    Harness();
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Starts the engine with `settings`. One that is running is stopped first, so this is also a restart on its save.
    void Start();
    void Stop();
    Engine::Application& App() { return _application.value(); }

    void Step(int frames = 1);
    // As many whole frames as cover that much real time.
    void StepSeconds(float seconds);
    // Whether the condition came to hold within that much real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    // How many lines so far contain the text.
    int CountLogged(std::string_view text) const;
    // The exceptions logged so far, which are then forgotten.
    std::vector<std::string> TakeExceptions();

    Engine::AppSettings settings;
    double frameTime = 1.0 / 60;
    std::vector<LogLine> log;

protected:
    // Every frame goes through here.
    virtual void StepFrame() { App().Step(frameTime); }

private:
    std::filesystem::path _scratchFolder;
    std::optional<Engine::Application> _application;
};

} // namespace Testing
