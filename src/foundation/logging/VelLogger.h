// A logger for diagnostics, with a master switch and a level filter. Its static entry points do nothing unless the game
// is compiled with -DUSE_LOG; call them through `VEL_LOG`, which then leaves out the work of their arguments too.
//
//     VEL_LOG(LogWarning(Describe(wave)));
#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts {

class VelLogger final : public MonoSingleton<VelLogger> {
public:
#ifdef USE_LOG
    static constexpr bool IS_COMPILED_IN = true;
#else
    static constexpr bool IS_COMPILED_IN = false;
#endif

    static void Log(std::string_view message) { LogIfCompiledIn(LogType::Log, message); }
    static void LogWarning(std::string_view message) { LogIfCompiledIn(LogType::Warning, message); }
    static void LogError(std::string_view message) { LogIfCompiledIn(LogType::Error, message); }
    static void LogException(std::string_view message) { LogIfCompiledIn(LogType::Exception, message); }

    void Log(LogType type, std::string_view message) const;
    bool IsCanShowLog(LogType type) const;

    bool EnableLog() const { return _enableLog; }
    void SetEnableLog(bool enabled) { _enableLog = enabled; }
    // The least severe type that is still shown. Exceptions pass every filter.
    LogType LogFilter() const { return _logFilter; }
    void SetLogFilter(LogType filter) { _logFilter = filter; }

private:
    static void LogIfCompiledIn(LogType type, std::string_view message)
    {
        if constexpr (IS_COMPILED_IN) {
            Instance().Log(type, message);
        }
    }

    bool _enableLog = true;
    LogType _logFilter = LogType::Log;
};

} // namespace Games::Scripts

// A macro, because nothing else can keep an argument from being evaluated. The call is compiled in every build.
#define VEL_LOG(...) (::Games::Scripts::VelLogger::IS_COMPILED_IN ? ::Games::Scripts::VelLogger::__VA_ARGS__ : void())
