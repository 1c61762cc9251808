/*
 * Checks the settings that store themselves: their defaults, the order of storing and signalling,
 * and what happens to a value that cannot be read.
 */
#include "data/settings/GameSettingsModel.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/storage/LocalStorageUtils.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using SettingsTest = Testing::EngineTest;

TEST_F(SettingsTest, AreOnUntilSwitchedAndAnnounceEveryWrite)
{
    BooleanVar& sound = GameSettingsModel::Instance().IsSoundOn;
    EXPECT_TRUE(sound.Value());
    // Reading the default must not write it.
    EXPECT_FALSE(LocalStorageUtils::HasKey("sk"));

    std::vector<std::string> storedAtSignal;
    sound.OnValueChange.AddListener([&](bool) { storedAtSignal.push_back(LocalStorageUtils::GetString("sk")); });
    sound.SetValue(false);
    // Writing the same value again still signals, and both times the "0" is already stored when
    // the listener runs.
    sound.SetValue(false);
    EXPECT_EQ(storedAtSignal, (std::vector<std::string>{"0", "0"}));

    Step();
    Start();
    EXPECT_FALSE(GameSettingsModel::Instance().IsSoundOn.Value());
    EXPECT_TRUE(GameSettingsModel::Instance().IsMusicOn.Value());
}

TEST_F(SettingsTest, AQuietChangeIsNotStored)
{
    IntVar volume("volume", 3);
    // Changes the value in memory only, from 3 to 5.
    volume.AddValueWithoutDispatch(2);
    EXPECT_EQ(volume.Value(), 5);
    EXPECT_FALSE(LocalStorageUtils::HasKey("volume"));
}

TEST_F(SettingsTest, ADamagedSettingIsKeptAsideAndReportedOnce)
{
    KeyValueStore::SetString("mk", "?");
    // The second start must neither report the damage again nor lose the value kept aside.
    for (int start = 0; start < 2; ++start) {
        Step();
        Start();
        EXPECT_TRUE(GameSettingsModel::Instance().IsMusicOn.Value());
    }
    EXPECT_EQ(KeyValueStore::GetString("mk.damaged"), "?");
    EXPECT_EQ(CountLogged("'mk' is damaged"), 1);
}

} // namespace
} // namespace Games::Scripts
