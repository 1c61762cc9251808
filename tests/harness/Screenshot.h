// Looking at the game. The harness must have been started with `Output::Offscreen`.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Capture.h"

namespace Testing {

// Writes the screen as it stands to a PNG file, at a multiple of its size.
void SaveScreenshot(const std::filesystem::path& file, float scale = 1);

// In pixels from the lower left, as on the screen.
Engine::Color ColorAt(const Engine::Picture& picture, Engine::Vector2 point);

} // namespace Testing
