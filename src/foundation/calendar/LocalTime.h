// Dates as the device's own clock shows them, and their stamps: whole seconds from 1970-01-01 00:00 on that same clock,
// so that every local midnight is a multiple of 86,400.
#pragma once

#include <chrono>
#include <cstdint>

namespace Games::Scripts {

using LocalTime = std::chrono::local_seconds;

LocalTime LocalNow();

namespace GameUtils {

inline std::int64_t DateTimeToTimeStamp(LocalTime time)
{
    return time.time_since_epoch().count();
}

inline LocalTime UnixTimeStampToDateTime(std::int64_t stamp)
{
    return LocalTime(std::chrono::seconds(stamp));
}

} // namespace GameUtils
} // namespace Games::Scripts
