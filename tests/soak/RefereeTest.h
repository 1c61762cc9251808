// The fixture of a test on the soak's checks: the whole game on a fresh save, judged after every frame by a referee,
// with short battles of the test's own that fall to any hit and do no harm.
#pragma once

#include "game/ScriptedPlayer.h"
#include "soak/Referee.h"
#include "support/GameTest.h"

#include <optional>

namespace Soak {

class RefereeTest : public Testing::GameTest {
protected:
    RefereeTest() { frameTime = 1.0 / 30; }

    void SetUp() override;
    void TearDown() override
    {
        referee.reset();
        GameTest::TearDown();
    }

    void StepFrame() override
    {
        GameTest::StepFrame();
        if (referee) {
            referee->CheckFrame();
        }
    }

    // What the referee found wrong in that play, or nothing.
    static std::string Complaint(const std::function<void()>& play);

    Tally tally;
    std::optional<Referee> referee;
};

} // namespace Soak
