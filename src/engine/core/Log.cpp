/*
 * Passes each message through Write, which hands it to the application's sink as it is, or else
 * renders its tags and prints it to standard error. The sink lives in the Context, so logging
 * needs a running application. Colour codes go out only when standard error is a terminal;
 * otherwise Render drops the tags.
 */
#include "engine/core/Log.h"

#include "engine/core/Context.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fmt/core.h>
#include <optional>
#include <unistd.h>

namespace Engine::Log {
namespace {

struct Console {
    Sink sink;
};

// Indexed by LogType, so the order must match that enum.
constexpr std::array<std::string_view, 5> PREFIXES{"error: ", "assert: ", "warning: ", "", "exception: "};

// What a terminal takes for the tag, or nothing when the text between the brackets is no tag of ours.
std::optional<std::string> TerminalCode(std::string_view tag)
{
    constexpr std::string_view COLOR_TAG = "<color=#";
    constexpr std::size_t RGB_DIGITS = 6;
    if (tag == "<b>") {
        return "\033[1m";
    }
    if (tag == "</b>") {
        return "\033[22m";
    }
    if (tag == "</color>") {
        return "\033[39m";
    }
    // The length check keeps the six-digit read inside the tag. The digits FF8000 give 255, 128
    // and 0.
    if (tag.starts_with(COLOR_TAG) && tag.size() > COLOR_TAG.size() + RGB_DIGITS) {
        unsigned rgb = 0;
        const char* digits = tag.data() + COLOR_TAG.size();
        std::from_chars(digits, digits + RGB_DIGITS, rgb, 16);
        return fmt::format("\033[38;2;{};{};{}m", rgb >> 16U, (rgb >> 8U) & 0xFFU, rgb & 0xFFU);
    }
    return std::nullopt;
}

} // namespace

std::string Render(std::string_view message, bool withColor)
{
    std::string line;
    while (!message.empty()) {
        // Without a closing bracket, npos + 1 wraps to 0 and the tag is empty, so the opening
        // bracket is kept as plain text.
        const std::string_view tag = message.starts_with('<') ? message.substr(0, message.find('>') + 1) : "";
        if (const std::optional<std::string> code = TerminalCode(tag)) {
            line += withColor ? *code : "";
            message.remove_prefix(tag.size());
        } else {
            // Only one character is passed on, since a real tag may begin inside the text just
            // rejected.
            line += message.front();
            message.remove_prefix(1);
        }
    }
    return line;
}

void Write(LogType type, std::string_view message)
{
    if (const Sink& sink = Context::Get<Console>().sink) {
        sink(type, message);
        return;
    }
    const std::string line =
        fmt::format("{}{}\n", PREFIXES.at(static_cast<std::size_t>(type)), Render(message, isatty(STDERR_FILENO) != 0));
    std::fputs(line.c_str(), stderr);
}

void Info(std::string_view message)
{
    Write(LogType::Log, message);
}

void Warning(std::string_view message)
{
    Write(LogType::Warning, message);
}

void Error(std::string_view message)
{
    Write(LogType::Error, message);
}

void Exception(const std::exception& error)
{
    Write(LogType::Exception, error.what());
}

void SetSink(Sink sink)
{
    Context::Get<Console>().sink = std::move(sink);
}

} // namespace Engine::Log
