// How the application is started: what the game's `main` or the harness decides.
#pragma once

#include "engine/math/Rect.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

enum class Output {
    Window,
    Offscreen, // draws every frame, without a window or sound
    OffscreenWithSound,
    None, // neither draws nor sounds; the game plays exactly the same
};

struct AppSettings {
    // The baked content, which is only read.
    std::filesystem::path contentFolder;
    // Where the save and the download cache are kept.
    std::filesystem::path dataFolder;

    Output output = Output::Window;
    // In pixels. A window keeps this shape and takes the size that fits the desktop.
    Vector2 screenSize{1080, 1920};
    // The part of the screen that no notch covers; the whole screen when not given.
    std::optional<Rect> safeArea;

    // Whether an editing tool hosts the game, rather than a player running it.
    bool isEditor = false;

    std::uint64_t seed = 0;
    // The date at start-up, in seconds since 1970-01-01 UTC.
    double unixTime = 0;
};

} // namespace Engine
