#include "foundation/logging/LogConsole.h"

#include <fmt/core.h>

namespace Games::Scripts::LogConsole {
namespace {

constexpr std::string_view LOG_INFO_COLOR = "4291E5";
constexpr std::string_view LOG_WARNING_COLOR = "FFEA00";

void Write(std::string_view color, const SceneObject& sender, std::string_view content)
{
    Log::Info(fmt::format("<b><color=#{}>[{}] {}</color></b>", color, sender.Name(), content));
}

} // namespace

void LogInfo(const SceneObject& sender, std::string_view content)
{
    Write(LOG_INFO_COLOR, sender, content);
}

void LogInfo(const Component& sender, std::string_view content)
{
    LogInfo(sender.Object(), content);
}

void LogWarning(const SceneObject& sender, std::string_view content)
{
    Write(LOG_WARNING_COLOR, sender, content);
}

void LogWarning(const Component& sender, std::string_view content)
{
    LogWarning(sender.Object(), content);
}

} // namespace Games::Scripts::LogConsole
