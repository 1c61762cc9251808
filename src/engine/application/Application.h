// The running engine: it owns the context and fixes the order of a frame. There is one at a time.
#pragma once

#include "engine/application/AppSettings.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/signal/Signal.h"

namespace Engine {

class Application final {
public:
    // Throws, with a message for the player, when the game cannot run here. Without a sink, lines go to the console.
    explicit Application(AppSettings settings, Log::Sink sink = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // One frame that took this much real time.
    void Step(double seconds);

    // The application has gone to the background (true), or come back.
    void SetPaused(bool paused);

    static const AppSettings& Settings();

    static inline const StaticSignal<bool> OnPause;

private:
    Context _context;
    bool _isPaused = false;
};

} // namespace Engine
