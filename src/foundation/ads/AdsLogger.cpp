/*
 * Makes loggers by type, and a combined one that passes each message on to those it made for
 * itself through the same factory.
 */
#include "foundation/ads/AdsLogger.h"

#include <stdexcept>
#include <string>

namespace Games::Scripts {

AllLogger::AllLogger()
{
    // All is left out of the list: creating it here would run this constructor again, without end.
    for (const LoggerType type : {LoggerType::NoLog, LoggerType::Debug, LoggerType::Firebase}) {
        _others.push_back(LoggerFactory::CreateLogger(type));
    }
}

void AllLogger::Log(std::string_view message)
{
    for (const auto& logger : _others) {
        logger->Log(message);
    }
}

std::unique_ptr<IAdsLogger> LoggerFactory::CreateLogger(LoggerType type)
{
    switch (type) {
    case LoggerType::NoLog: return std::make_unique<NoLogger>();
    case LoggerType::Debug: return std::make_unique<DebugLogger>();
    case LoggerType::Firebase: return std::make_unique<FirebaseLogger>();
    case LoggerType::All: return std::make_unique<AllLogger>();
    }
    throw std::out_of_range("Parameter \"type\" is out of range: " + std::to_string(static_cast<int>(type)));
}

} // namespace Games::Scripts
