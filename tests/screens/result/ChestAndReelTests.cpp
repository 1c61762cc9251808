/*
 * Tests two parts of the result screen on their own, without a battle: a chest meter that fills to
 * a score and a reel that spins and settles. Each is placed under the popup holder with game time
 * stopped, so progress has to come from unscaled time. The meter is followed through the handle of
 * its routine, which tells completed from stopped, and the reel through its completion callback.
 */
#include "app/rewards/ChestMeter.h"
#include "app/rewards/Reel.h"
#include "screens/result/ReelSpinView.h"
#include "support/GameTest.h"
#include "ui/views/ObjectFinder.h"

namespace Testing {
namespace {

using namespace Games::Scripts;
using namespace Games::Scripts::UI;

// Both must run while the game is paused.
class PausedPartTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Time::SetScale(0);
    }

    static SceneObject& Place(ObjectTemplate prefab)
    {
        return prefab.Instantiate(ObjectFinder::GetObject(ObjectID::PopupHolder));
    }

    // The template's builder adds the meter below the new root, so the search that follows must
    // find one; its result is dereferenced unchecked.
    static ChestProgress& AddMeter()
    {
        const auto build = [](SceneObject& root) { App::AddChestMeter(root, {}); };
        return *Place(ObjectTemplate::Register("Meter", build)).FindInChildren<ChestProgress>();
    }
};

TEST_F(PausedPartTest, TheMeterFillsToItsScorePassesItsMilestonesBurstsAndStartsAfresh)
{
    struct Case {
        float value;
        const char* text;
        std::size_t chest;
        int markersGone;
        double seconds;
    };
    ChestProgress& meter = AddMeter();
    const auto isGone = [](const Handle<Image>& marker) { return marker->Alpha() == 0; };

    // Values up to 1 are fractions and larger ones are percentages: 0.25 gives 25%, 1.5 is cut to
    // 1%, and 150 is held at 100%. At 23% the chest has already changed but no marker is gone; at
    // 25% the first one is. An empty meter takes 1.8 seconds instead of 3.
    for (const Case& run : {Case{1, "100%", 3, 3, 3}, Case{0, "0%", 0, 0, 1.8}, Case{150, "100%", 3, 3, 3},
                            Case{1.5F, "1%", 0, 0, 3}, Case{23, "23%", 1, 0, 3}, Case{0.25F, "25%", 1, 1, 3}}) {
        SCOPED_TRACE(run.value);
        // The meter hides itself at the end of a run, so it has to be shown again before the next.
        meter.Object().SetActive(true);
        const double start = Time::Now(Clock::Unscaled);
        const RoutineHandle awaiter = Routines::Start(meter.Init(run.value));
        // Starting the routine runs it up to its first wait, so the reset is visible before any
        // frame passes.
        EXPECT_EQ(meter.chestImage->Alpha(), 1);
        EXPECT_EQ(meter.progressContent->LocalScale(), Vector3(1));

        ASSERT_TRUE(StepUntil([&awaiter] { return awaiter.HasCompleted(); }));
        EXPECT_NEAR(Time::Now(Clock::Unscaled) - start, run.seconds, 0.1);
        EXPECT_EQ(meter.textProgress->Text(), run.text);
        EXPECT_EQ(meter.chestImage->sprite, meter.chestSprites[run.chest]);
        EXPECT_EQ(std::ranges::count_if(meter.progressPoint, isGone), run.markersGone);
        EXPECT_FALSE(meter.Object().IsActiveSelf());
        EXPECT_TRUE(meter.openChestVFX->IsPlaying());
    }
}

TEST_F(PausedPartTest, ANewRunOrHidingTheMeterStopsWhoeverAwaitsIt)
{
    ChestProgress& meter = AddMeter();
    const RoutineHandle first = Routines::Start(meter.Init(1));
    StepSeconds(1);
    const RoutineHandle second = Routines::Start(meter.Init(0.1F));
    StepSeconds(2);
    // The first run was heading for 100%, so had it gone on beside the second, the chest would
    // have changed by now.
    EXPECT_EQ(meter.chestImage->sprite, meter.chestSprites.front());
    EXPECT_TRUE(second.IsRunning());

    meter.Object().SetActive(false);
    StepSeconds(2);
    for (const RoutineHandle& awaiter : {first, second}) {
        // Neither running nor completed means stopped: code that awaits the meter must not carry
        // on as if it had finished.
        EXPECT_FALSE(awaiter.IsRunning());
        EXPECT_FALSE(awaiter.HasCompleted());
    }
}

TEST_F(PausedPartTest, TheReelSpinsForTwoSecondsAndSettlesInOrder)
{
    auto& reel = Place(ObjectTemplate(App::REEL_TEMPLATE)).Get<ReelSpinView>();
    const Sprite prize("menu/icon-heart");
    // With a single sprite, each icon must show the prize whatever the reel picks.
    reel.sprites = {prize};
    int completions = 0;
    reel.Init([&completions] { ++completions; });

    StepSeconds(1.9F);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.4F);
    EXPECT_EQ(completions, 1);
    // The callback comes before the reel has settled: the content is still over 50 units off and
    // returns to 0 within the next half second.
    EXPECT_LT(reel.content->AnchoredPosition().y, -50);

    StepSeconds(0.5F);
    EXPECT_NEAR(reel.content->AnchoredPosition().y, 0, 0.01F);
    for (std::size_t i = 0; i < reel.rects.size(); ++i) {
        // Once settled, the icons must be stacked in index order, however the spin moved them
        // about.
        EXPECT_FLOAT_EQ(reel.rects[i]->AnchoredPosition().y, reel.iconHeight * static_cast<float>(i));
        EXPECT_EQ(reel.rects[i]->Object().Get<Image>().sprite, prize);
    }
}

} // namespace
} // namespace Testing
