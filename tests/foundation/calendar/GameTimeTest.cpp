#include "foundation/calendar/GameTime.h"

#include "foundation/Prelude.h"
#include "foundation/storage/LocalStorageUtils.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using namespace std::chrono;
using GameTimeTest = Testing::EngineTest;

LocalTime Noon(year_month_day date)
{
    return local_days(date) + 12h;
}

std::string Stored()
{
    return LocalStorageUtils::GetString("gameTime");
}

TEST_F(GameTimeTest, OnlyTheVeryFirstStartIsTheFirstOfAllTime)
{
    const GameTime first = TimeUtils::GameTime();
    EXPECT_TRUE(first.isFirstSessionAllTime && first.isFirstSessionInDay && first.isFirstLoginInWeek
                && first.isNewMonth);
    EXPECT_FALSE(first.isNextDayAfterFirstOpen);
    EXPECT_EQ(Stored(), std::to_string(GameUtils::DateTimeToTimeStamp(LocalNow())));
    EXPECT_TRUE(TimeUtils::GameTime().isFirstSessionAllTime);

    Start();
    EXPECT_FALSE(TimeUtils::GameTime().isFirstSessionAllTime);
}

TEST_F(GameTimeTest, AStartIsComparedWithTheStoredDay)
{
    struct Case {
        const char* what;
        year_month_day stored, today;
        bool isNewDay, isNewWeek, isNewMonth;
    };
    const Case cases[] = {
        {"the same day", 2025y / 3 / 4, 2025y / 3 / 4, false, false, false},
        {"a clock set back", 2025y / 3 / 4, 2024y / 11 / 5, false, false, false},
        {"Tuesday to Saturday", 2025y / 3 / 4, 2025y / 3 / 8, true, false, false},
        {"Saturday to Sunday", 2025y / 3 / 8, 2025y / 3 / 9, true, true, false},
        {"one week, two months", 2025y / 3 / 31, 2025y / 4 / 2, true, false, true},
        {"Monday to the next week's Wednesday, a month on", 2025y / 3 / 24, 2025y / 4 / 2, true, true, true},
        {"over the new year", 2025y / 12 / 31, 2026y / 1 / 1, true, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        LocalStorageUtils::SetString("gameTime", std::to_string(GameUtils::DateTimeToTimeStamp(Noon(test.stored))));
        GameTime clock;
        clock.Init(Noon(test.today) + 1h);

        EXPECT_EQ(clock.isFirstSessionInDay, test.isNewDay);
        EXPECT_EQ(clock.isNextDayAfterFirstOpen, test.isNewDay);
        EXPECT_EQ(clock.isFirstLoginInWeek, test.isNewWeek);
        EXPECT_EQ(clock.isNewMonth, test.isNewMonth);
        EXPECT_EQ(Stored(), std::to_string(GameUtils::DateTimeToTimeStamp(test.isNewDay ? local_days(test.today)
                                                                                        : Noon(test.stored))));
    }
}

TEST_F(GameTimeTest, CountdownsFollowTheCalendarAndRealTime)
{
    struct Case {
        year_month_day today;
        hours toNextWeek, toNextMonth;
    };
    for (const Case& test :
         {Case{2025y / 12 / 31, 84h, 12h}, {2024y / 2 / 28, 84h, 36h}, {2025y / 6 / 1, 156h, 708h}}) {
        GameTime clock;
        clock.Init(Noon(test.today));
        Time::PassRealTime(90.5);

        EXPECT_EQ(clock.TimeToNextDay(), (12h - 90s).count());
        EXPECT_EQ(clock.TimeToNextWeek(), (test.toNextWeek - 90s).count());
        EXPECT_EQ(clock.TimeToNextMonth(), (test.toNextMonth - 90s).count());
    }
}

TEST_F(GameTimeTest, AStoredValueThatIsNoNumberIsAnError)
{
    LocalStorageUtils::SetString("gameTime", "yesterday");
    EXPECT_ANY_THROW(TimeUtils::GameTime());
    EXPECT_EQ(Stored(), "yesterday");
}

} // namespace
} // namespace Games::Scripts
