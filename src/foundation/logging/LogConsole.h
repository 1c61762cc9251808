// Coloured console lines that name the object that sent them. Both kinds are written at the information level.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::LogConsole {

void LogInfo(const SceneObject& sender, std::string_view content);
void LogInfo(const Component& sender, std::string_view content);
void LogWarning(const SceneObject& sender, std::string_view content);
void LogWarning(const Component& sender, std::string_view content);

} // namespace Games::Scripts::LogConsole
