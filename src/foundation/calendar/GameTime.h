// Compares this start of the game with the stored one by calendar day, and counts down to the next day, week and month.
// The process's own is `TimeUtils::GameTime()`.
#pragma once

#include "foundation/calendar/LocalTime.h"

#include <string_view>

namespace Games::Scripts {

class GameTime final {
public:
    static constexpr std::string_view Key() { return "gameTime"; }

    // Takes the time as that of this start, and loads.
    void Init(LocalTime utcTime);
    // Sets the flags and, on the first start of a day, saves. Throws when the stored value is not a whole number.
    void Load();
    void Save() const;

    LocalTime NextDay() const;
    // A stamp. It follows real time from the start on, so changing the device's date does not move it.
    std::int64_t CurrentTime() const;

    // In seconds. A week begins on Sunday.
    std::int64_t TimeToNextDay() const;
    std::int64_t TimeToNextWeek() const;
    std::int64_t TimeToNextMonth() const;

    // The real time since start-up at which it was loaded.
    double loginTimeByVarni = 0;
    bool isFirstLoginInWeek = false;
    bool isFirstSessionInDay = false;
    bool isFirstSessionAllTime = false;
    bool isNewMonth = false;
    bool isNextDayAfterFirstOpen = false;
    LocalTime lastLoginTime;
    LocalTime loginTime;

private:
    void BeginFirstDay();
    void CompareWithStoredDay();
    std::int64_t SecondsUntil(LocalTime time) const { return GameUtils::DateTimeToTimeStamp(time) - CurrentTime(); }
};

namespace TimeUtils {

// Made and loaded when it is first read; it then keeps the flags of that start.
Scripts::GameTime& GameTime();

} // namespace TimeUtils
} // namespace Games::Scripts
