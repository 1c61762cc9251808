// The screen as the game sees it, in pixels from the lower left. It never changes while the application runs: a window
// of another size shows the same picture scaled.
#pragma once

#include "engine/math/Rect.h"

namespace Engine::Screen {

Vector2 Size();
float Width();
float Height();
// The part that no notch covers.
Rect SafeArea();

} // namespace Engine::Screen
