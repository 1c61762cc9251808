// The console. Lines may carry <b> and <color=#RRGGBB> tags, which a terminal shows and anything else never sees.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

namespace Log {

using Sink = std::function<void(LogType, std::string_view)>;

void Write(LogType type, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& error);

// Sends the lines of the running application, tags and all, here instead of to standard error.
void SetSink(Sink sink);

// The line with its tags turned into terminal colours, or with them taken out.
std::string Render(std::string_view message, bool withColor);

} // namespace Log

// Runs a callback of the game. An exception ends that callback and is logged; the frame goes on.
template <class Callback>
void Guarded(Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace Engine
