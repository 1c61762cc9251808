/*
 * Rounds times down to the first day of their day, week or month and compares the results to set
 * the flags. Init comes before any countdown, because the countdowns measure from loginTime and
 * loginTimeByVarni. Load reads the stored stamp before Save can overwrite it.
 */
#include "foundation/calendar/GameTime.h"

#include "foundation/Prelude.h"
#include "foundation/storage/LocalStorageUtils.h"

#include <optional>

namespace Games::Scripts {

namespace {

using namespace std::chrono;

local_days DayOf(LocalTime time)
{
    return floor<days>(time);
}

year_month MonthOf(local_days day)
{
    const year_month_day date(day);
    return date.year() / date.month();
}

local_days WeekOf(local_days day)
{
    // The difference is 0 on a Sunday and 6 on a Saturday, so a Wednesday goes back 3 days.
    return day - (weekday(day) - Sunday);
}

} // namespace

void GameTime::Init(LocalTime utcTime)
{
    loginTime = utcTime;
    Load();
}

void GameTime::Load()
{
    loginTimeByVarni = Time::RealTime();
    isFirstSessionAllTime = !LocalStorageUtils::HasKey(Key());
    if (isFirstSessionAllTime) {
        BeginFirstDay();
    } else {
        CompareWithStoredDay();
    }

    if (isFirstSessionInDay) {
        Save();
    }
}

void GameTime::Save() const
{
    LocalStorageUtils::SetLong(Key(), GameUtils::DateTimeToTimeStamp(lastLoginTime));
}

void GameTime::BeginFirstDay()
{
    isFirstSessionInDay = true;
    isFirstLoginInWeek = true;
    isNewMonth = true;
    isNextDayAfterFirstOpen = false;
    lastLoginTime = loginTime;
}

void GameTime::CompareWithStoredDay()
{
    lastLoginTime = GameUtils::UnixTimeStampToDateTime(LocalStorageUtils::GetLong(Key()));
    const local_days today = DayOf(loginTime);
    const local_days storedDay = DayOf(lastLoginTime);

    // With the clock set back to before the stored day, this and the other flags are false and
    // nothing is saved.
    isFirstSessionInDay = today > storedDay;
    isNextDayAfterFirstOpen = isFirstSessionInDay;
    isFirstLoginInWeek = WeekOf(today) > WeekOf(storedDay);
    isNewMonth = MonthOf(today) > MonthOf(storedDay);
    if (isFirstSessionInDay) {
        lastLoginTime = today;
    }
}

LocalTime GameTime::NextDay() const
{
    return DayOf(loginTime) + days(1);
}

std::int64_t GameTime::CurrentTime() const
{
    // Only whole elapsed seconds count: loaded at 2.5 and read at 10.0, it adds 7.
    return GameUtils::DateTimeToTimeStamp(loginTime) + static_cast<std::int64_t>(Time::RealTime() - loginTimeByVarni);
}

std::int64_t GameTime::TimeToNextDay() const
{
    return SecondsUntil(NextDay());
}

std::int64_t GameTime::TimeToNextWeek() const
{
    // On a Sunday the week starts today, so the target is the Sunday after, not today.
    return SecondsUntil(WeekOf(DayOf(loginTime)) + weeks(1));
}

std::int64_t GameTime::TimeToNextMonth() const
{
    // Adding a month to a year_month carries December into January of the next year, and the / 1
    // picks the first day.
    return SecondsUntil(local_days((MonthOf(DayOf(loginTime)) + months(1)) / 1));
}

GameTime& TimeUtils::GameTime()
{
    auto& kept = Context::Get<std::optional<Scripts::GameTime>>();
    if (!kept) {
        // Kept only once it has loaded, so that a failure is not followed by flags that mean nothing.
        Scripts::GameTime loaded;
        loaded.Init(LocalNow());
        kept = loaded;
    }
    return *kept;
}

} // namespace Games::Scripts
