/*
 * Checks that starting the game sets up advertising and stores the time of the very first start.
 */
#include "foundation/ads/AdsManager.h"
#include "foundation/storage/LocalStorageUtils.h"
#include "support/GameTest.h"

namespace Games::Scripts::App {
namespace {

using ServicesTest = Testing::GameTest;

TEST_F(ServicesTest, StartUpInitialisesAdvertisingAndKeepsTheTimeOfTheFirstStart)
{
    EXPECT_NE(AdsManager::Instance().Logger(), nullptr);
    // If nothing was stored, the default of -100 fails the next check.
    const std::int64_t firstStart = LocalStorageUtils::GetLong("time_first_install", -100);
    EXPECT_NEAR(static_cast<double>(firstStart), Time::UnixTime(), 10);

    // An hour later, a time written anew would differ.
    settings.unixTime += 3600;
    StartGame();
    EXPECT_EQ(LocalStorageUtils::GetLong("time_first_install"), firstStart);
}

} // namespace
} // namespace Games::Scripts::App
