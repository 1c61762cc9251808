#include "foundation/logging/VelLogger.h"

namespace Games::Scripts {

void VelLogger::Log(LogType type, std::string_view message) const
{
    if (IsCanShowLog(type)) {
        Engine::Log::Write(type, message);
    }
}

bool VelLogger::IsCanShowLog(LogType type) const
{
    return _enableLog && (type == LogType::Exception || type <= _logFilter);
}

} // namespace Games::Scripts
