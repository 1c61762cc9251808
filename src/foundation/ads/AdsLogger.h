// The loggers that the advertising facade hands to its providers. No analytics service is linked, so each of the single
// ones discards what it is given.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Games::Scripts {

enum class LoggerType { NoLog, Debug, Firebase, All };

class IAdsLogger {
public:
    virtual ~IAdsLogger() = default;
    virtual void Log(std::string_view message) = 0;
};

class NoLogger final : public IAdsLogger {
public:
    void Log(std::string_view /*message*/) override {}
};

class DebugLogger final : public IAdsLogger {
public:
    void Log(std::string_view /*message*/) override {}
};

class FirebaseLogger final : public IAdsLogger {
public:
    void Log(std::string_view /*message*/) override {}
};

// Hands each message to one logger of every other type.
class AllLogger final : public IAdsLogger {
public:
    AllLogger();
    void Log(std::string_view message) override;

private:
    std::vector<std::unique_ptr<IAdsLogger>> _others;
};

namespace LoggerFactory {

// Throws `std::out_of_range` for a value that names no logger.
std::unique_ptr<IAdsLogger> CreateLogger(LoggerType type);

} // namespace LoggerFactory
} // namespace Games::Scripts
