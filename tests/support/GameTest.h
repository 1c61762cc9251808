// The fixture of a test on the whole game, which stands at its first screen when the test begins. A logged exception
// that the test has not taken fails it.
#pragma once

#include "game/GameHarness.h"

#include <gtest/gtest.h>

namespace Testing {

class GameTest : public testing::Test, public GameHarness {
protected:
    // The ids of the shipped heroes.
    static constexpr int ARCHER = 1;
    static constexpr int MAGE = 2;
    static constexpr int BOMBER = 3;
    static constexpr int GUNSLINGER = 4;
    static constexpr int WITCH = 5;

    // A fixture that needs other settings changes them in its constructor.
    void SetUp() override { StartGame(); }

    void TearDown() override
    {
        Stop();
        EXPECT_EQ(TakeExceptions(), std::vector<std::string>{});
    }
};

} // namespace Testing
