/*
 * Schedules notifications, moves the engine's clock and checks what reaches the console and what
 * stays pending. The pending list is written to a file on loss of focus, on pause and by a stop,
 * and a new Start reads it back. The helpers go through Manager(), which initializes on each use,
 * so they also work after a restart.
 */
#include "engine/notifications/NotificationManager.h"

#include "engine/application/Focus.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class NotificationManagerTest : public Testing::EngineTest {
protected:
    static NotificationManager& Manager()
    {
        NotificationManager::Get().Initialize({{"chest", "Chests", "A chest is ready"}});
        return NotificationManager::Get();
    }

    static int Schedule(std::string title, double seconds, bool reschedule = false)
    {
        return Manager()
            .Schedule({std::move(title), "Come back", Time::UnixTime() + seconds, 1, reschedule, "chest"})
            .id.value();
    }

    std::filesystem::path File() const { return settings.dataFolder / "notifications.bin"; }
};

TEST_F(NotificationManagerTest, WhatFallsDueGoesToTheConsoleOnce)
{
    Schedule("Plain", 1);
    Schedule("Patient", 1, true);
    Manager().Cancel(Schedule("Cancelled", 1));
    EXPECT_FALSE(Manager().Schedule({.channelId = "unknown"}).id);

    StepSeconds(0.9F);
    EXPECT_EQ(CountLogged("Come back"), 0);
    StepSeconds(1);
    // Two notifications are due by now, at 1 of 1.9 seconds, but the rescheduling one is held back
    // until the pause below.
    EXPECT_EQ(CountLogged("Come back"), 1);
    EXPECT_EQ(CountLogged("[Notification] Plain: Come back"), 1);

    App().SetPaused(true);
    EXPECT_EQ(CountLogged("Patient"), 1);
    EXPECT_TRUE(Manager().Pending().empty());
}

TEST_F(NotificationManagerTest, ThePendingListIsWrittenWhenFocusIsLostAndReadBackAtStart)
{
    Schedule("Soon", 10);
    const int later = Schedule("Later", 1000);
    EXPECT_FALSE(std::filesystem::exists(File()));
    Focus::OnLost.Dispatch();
    // The result is true just when the file existed, and removing it lets the pause below prove
    // that it writes the file again.
    EXPECT_TRUE(std::filesystem::remove(File()));
    Manager().Cancel(Schedule("Never", 10));
    App().SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(File()));

    // The jump of 100 seconds passes "Soon", due after 10, but not "Later", due after 1000.
    settings.unixTime += 100;
    Start();
    ASSERT_EQ(Manager().Pending().size(), 1U);
    EXPECT_EQ(Manager().Pending()[0].id, later);
    EXPECT_EQ(Manager().Pending()[0].badgeNumber, 1);
    EXPECT_EQ(CountLogged("Soon"), 1);
    EXPECT_GT(Schedule("New", 10), later);
}

TEST_F(NotificationManagerTest, ADamagedFileLogsAnErrorAndReadsAsEmpty)
{
    Schedule("Soon", 10);
    Stop();
    const std::string whole = Files::Read(File());
    // An empty file, one cut to 40 bytes, and one where "Soon" became "Moon": its length is
    // unchanged, so a check of the size would miss it.
    for (const std::string& damaged :
         {std::string(), whole.substr(0, 40), std::string(whole).replace(whole.find("Soon"), 1, "M")}) {
        Files::Write(File(), damaged);
        Start();
        EXPECT_TRUE(Manager().Pending().empty());
    }
    EXPECT_EQ(CountLogged("is damaged"), 3);
}

} // namespace
