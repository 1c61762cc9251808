#include "foundation/logging/LogConsole.h"

#include <fmt/core.h>

namespace Games::Scripts::LogConsole {
namespace {

constexpr std::string_view _logInfoColor = "4291E5";
constexpr std::string_view _logWarningColor = "FFEA00";

void Write(std::string_view color, const SceneObject& sender, std::string_view content)
{
    Log::Info(fmt::format("<b><color=#{}>[{}] {}</color></b>", color, sender.Name(), content));
}

} // namespace

void LogInfo(const SceneObject& sender, std::string_view content)
{
    Write(_logInfoColor, sender, content);
}

void LogInfo(const Component& sender, std::string_view content)
{
    LogInfo(sender.Object(), content);
}

void LogWarning(const SceneObject& sender, std::string_view content)
{
    Write(_logWarningColor, sender, content);
}

void LogWarning(const Component& sender, std::string_view content)
{
    LogWarning(sender.Object(), content);
}

} // namespace Games::Scripts::LogConsole
