/*
 * Runs the notification scheduler over several engine starts and looks at what is pending and what
 * was stored. Stored values outlive Start(), so each new scheduler has to find the first start
 * time and the last notification id again. Requests go in by channel, and one channel holds at
 * most one pending notification.
 */
#include "foundation/notifications/NotifyUtils.h"

#include "engine/notifications/NotificationManager.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/storage/LocalStorageUtils.h"
#include "support/EngineTest.h"

namespace {

using namespace Games::Scripts;

constexpr NotifyChannelType CHEST{7};

class NotifyUtilsTest : public Testing::EngineTest {
protected:
    // The channel's last value is a delay in hours: a request is delivered 2 * 3600 = 7200 seconds
    // later. The step gives the new component a frame before it is used.
    NotifyUtils& StartScheduler()
    {
        auto& scheduler = SceneObject::Create("Notify").Add<NotifyUtils>(
            std::vector<DefaultChannelDefine>{{"7", CHEST, "Chest", "It is full", 2}});
        Step();
        return scheduler;
    }

    static const std::vector<Notification>& Pending() { return NotificationManager::Get().Pending(); }
};

TEST_F(NotifyUtilsTest, TheQuietDayCountsFromTheVeryFirstStart)
{
    const double firstStart = settings.unixTime;
    StartScheduler();
    // A day has 86400 seconds. One second short of it nothing is scheduled; at exactly one day the
    // request goes through.
    for (const auto& [elapsed, scheduled] : {std::pair{86399, 0U}, {86400, 1U}}) {
        settings.unixTime = firstStart + elapsed;
        Start();
        NotifyUtils& scheduler = StartScheduler();
        scheduler.isWaitADayToNotify = true;
        scheduler.OnAfterFeatureWantToCallNotify(CHEST);
        EXPECT_EQ(Pending().size(), scheduled);
        EXPECT_EQ(LocalStorageUtils::GetLong("time_first_install"), firstStart);
    }
}

TEST_F(NotifyUtilsTest, ARequestReplacesTheChannelsNotificationFromAnEarlierRun)
{
    StartScheduler().OnAfterFeatureWantToCallNotify(CHEST);
    Start();
    NotifyUtils& scheduler = StartScheduler();
    scheduler.OnAfterFeatureWantToCallNotify(CHEST);
    // No channel is defined for 8, so this adds nothing.
    scheduler.OnAfterFeatureWantToCallNotify(NotifyChannelType{8});

    ASSERT_EQ(Pending().size(), 1U);
    EXPECT_DOUBLE_EQ(Pending()[0].deliveryTime, Time::UnixTime() + 7200);
    EXPECT_EQ(LocalStorageUtils::GetString("notifyId"), R"({"Items":[{"channelId":"7","notifyId":2}]})");
}

TEST_F(NotifyUtilsTest, DamagedValuesAreKeptAsideAndTheSchedulerStillWorks)
{
    // Readable JSON with a number where the list belongs. The next value is written below the
    // encoding of LocalStorageUtils, so it already fails at decoding.
    LocalStorageUtils::SetString("notifyId", R"({"Items":3})");
    KeyValueStore::SetString("time_first_install", "garbage");
    StartScheduler().OnAfterFeatureWantToCallNotify(CHEST);

    EXPECT_EQ(Pending().size(), 1U);
    EXPECT_EQ(LocalStorageUtils::GetString("notifyId.damaged"), R"({"Items":3})");
    EXPECT_EQ(KeyValueStore::GetString("time_first_install.damaged"), "garbage");
    EXPECT_EQ(LocalStorageUtils::GetLong("time_first_install"), settings.unixTime);
}

} // namespace
