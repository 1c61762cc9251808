// Whole files and the folder that the game keeps them in.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Files {

// Where this platform keeps an application's data: `$XDG_DATA_HOME/<name>`, or else `~/.local/share/<name>`. The
// running application's own folder is `Application::Settings().dataFolder`.
std::filesystem::path PlatformDataFolder(std::string_view applicationName);

// Both throw, naming the file. A write makes the folders that it needs and replaces the file only once it is whole.
std::string Read(const std::filesystem::path& file);
void Write(const std::filesystem::path& file, std::string_view bytes);

// Whether a name, put after a folder, names something inside that folder.
bool StaysInside(std::string_view name);

} // namespace Engine::Files
