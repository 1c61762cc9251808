/*
 * Adds the zone offset in force now to the UTC seconds; at two hours east that is 7,200.
 */
#include "foundation/calendar/LocalTime.h"

#include "foundation/Prelude.h"

#include <ctime>

namespace Games::Scripts {

LocalTime LocalNow()
{
    const auto utc = static_cast<std::time_t>(Time::UnixTime());
    std::tm local{};
    localtime_r(&utc, &local);
    return GameUtils::UnixTimeStampToDateTime(utc + local.tm_gmtoff);
}

} // namespace Games::Scripts
