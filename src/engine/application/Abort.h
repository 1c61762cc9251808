// The way out for a game that finds, once it is running, that it cannot go on.
#pragma once

#include <string>

namespace Engine::Abort {

// The frame is finished and saved; then the application's step throws, with this message for the player.
void Request(std::string reason);

// For the application.
void ThrowIfRequested();

} // namespace Engine::Abort
