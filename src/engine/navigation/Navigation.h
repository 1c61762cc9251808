// The navigation's part in a frame.
#pragma once

namespace Engine::Navigation {

// For the application: walks every agent through this frame's scaled time.
void Update();

} // namespace Engine::Navigation
