/*
 * Plays short scripts of a battle, sound or with a broken rule of the pause, and compares what the
 * referee says with the case. The fixture has the referee check each frame once the base setup is
 * done. A broken rule throws a failure out of the step, which cuts the script short and is caught
 * in the test. Rules are broken by hitting the castle or changing the time scale at the wrong
 * moment.
 */
#include "battle/control/GameController.h"
#include "screens/BattleScreensTest.h"
#include "soak/Referee.h"

namespace Testing {
namespace {

// Needed because the case's function takes the fixture, while the fixture derives from an
// interface that is parameterised with the case.
class PauseCheckTest;

// Plays part of a battle from home, and sometimes breaks a rule of the pause on the way.
struct PauseCase {
    std::string name;
    std::function<void(PauseCheckTest&)> play;
    // What the referee says, or nothing for sound play.
    std::string complaint;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the same namespace as the
// struct.
void PrintTo(const PauseCase& pauseCase, std::ostream* stream)
{
    *stream << pauseCase.name;
}

// The using lines make the base's helpers public, as the scripts are not members and could not
// call them otherwise.
class PauseCheckTest : public BattleScreensTest, public testing::WithParamInterface<PauseCase> {
public:
    using BattleScreensTest::AwaitAndTap;
    using BattleScreensTest::EnterFight;
    using BattleScreensTest::HitCastle;

protected:
    // It watches every frame from home on, as in the soak.
    void SetUp() override
    {
        BattleScreensTest::SetUp();
        _referee.emplace(_tally);
    }

    void TearDown() override
    {
        // The referee goes first, so a frame stepped while the base tears down is no longer
        // judged.
        _referee.reset();
        BattleScreensTest::TearDown();
    }

    void StepFrame() override
    {
        // The frame has to run before it is judged. A failure thrown by the check passes through
        // here to the script's caller.
        BattleScreensTest::StepFrame();
        if (_referee) {
            _referee->CheckFrame();
        }
    }

private:
    // Declared before the referee that is built on it, and so destroyed after it.
    Soak::Tally _tally;
    std::optional<Soak::Referee> _referee;
};

// Longer than the referee lets anything stand still.
constexpr float LONG = 12;

void OpenSettings(PauseCheckTest& game)
{
    // A failed ASSERT returns from this helper only: the script that called it goes on, with the
    // failure recorded.
    ASSERT_TRUE(Tap(game, "Settings"));
    game.StepSeconds(1);
}

// A tap on the popup that leaves it open. The castle is hit between the press and the release when asked.
void TapMusic(PauseCheckTest& game, bool isHit = false)
{
    const Engine::SceneObject* music = FindTappable("Music");
    ASSERT_NE(music, nullptr);
    Press(game, ScreenPoint(*music));
    if (isHit) {
        PauseCheckTest::HitCastle(1);
    }
    Release(game);
}

const std::vector<PauseCase> CASES{
    {"AFrozenFieldUnderTheSettings",
     [](PauseCheckTest& game) {
         // Each of the three waits alone outlasts the limit on standing still. The first two show
         // that open settings excuse a frozen field, even after a tap on them, and the third that
         // the battle moves again after Resume.
         game.EnterFight();
         OpenSettings(game);
         game.StepSeconds(LONG);
         TapMusic(game);
         game.StepSeconds(LONG);
         ASSERT_TRUE(Tap(game, "Resume"));
         game.StepSeconds(LONG);
     },
     ""},
    {"TheFieldMovesUnderTheSettings",
     [](PauseCheckTest& game) {
         game.EnterFight();
         OpenSettings(game);
         // The popup has been open for a second of judged frames, so the next step is the first in
         // which the referee can see the hit.
         PauseCheckTest::HitCastle(1);
         game.Step();
     },
     "the battle moves under a popup"},
    {"TheFieldMovesInAFrameWithATapOnTheSettings",
     [](PauseCheckTest& game) {
         game.EnterFight();
         OpenSettings(game);
         TapMusic(game, true);
     },
     "the battle moves under a popup"},
    {"TheFieldMovesUnderAClaim",
     [](PauseCheckTest& game) {
         game.AwaitAndTap("FightBtn");
         game.AwaitAndTap("UpgradePopup/Face");
         ASSERT_TRUE(game.StepUntil([] { return GameController::Instance().upgradeBG->IsActiveSelf(); }));
         // One more frame passes under the claim, so the hit falls between two frames of it.
         game.Step();
         PauseCheckTest::HitCastle(1);
         game.Step();
     },
     "the battle moves under a popup or a claim"},
    {"TimeRunsUnderTheSettings",
     [](PauseCheckTest& game) {
         game.EnterFight();
         OpenSettings(game);
         // Nothing is hit here: the running clock alone must be enough for a complaint.
         Time::SetScale(1);
         game.Step();
     },
     "time runs under a popup or a claim"},
    {"TheBattleStandsStill",
     [](PauseCheckTest& game) {
         game.EnterFight();
         // The clock is stopped with no popup opened, so nothing excuses the wait that follows.
         Time::SetScale(0);
         game.StepSeconds(LONG);
     },
     "the battle stands still with nothing to choose"},
};

TEST_P(PauseCheckTest, FailsOnlyOnPlayThatBreaksARule)
{
    std::string complaint;
    try {
        GetParam().play(*this);
    } catch (const Soak::Failure& failure) {
        complaint = failure.what();
    }
    // An empty string is found in any text, so sound play needs an exact comparison. For the
    // others a part is enough: "the battle moves under a popup" is also found in the longer
    // message that ends in "or a claim".
    if (GetParam().complaint.empty()) {
        EXPECT_EQ(complaint, "");
    } else {
        EXPECT_NE(complaint.find(GetParam().complaint), std::string::npos) << complaint;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseCheckTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Testing
