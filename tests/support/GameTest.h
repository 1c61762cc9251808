// The fixture of a test on the whole game, which stands at its first screen when the test begins. A logged exception
// that the test has not taken fails it.
#pragma once

#include "game/GameHarness.h"

#include <gtest/gtest.h>

namespace Testing {

class GameTest : public testing::Test, public GameHarness {
protected:
    // A fixture that needs other settings changes them in its constructor.
    void SetUp() override { StartGame(); }

    void TearDown() override
    {
        Stop();
        EXPECT_EQ(TakeExceptions(), std::vector<std::string>{});
    }
};

} // namespace Testing
