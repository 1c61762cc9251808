/*
 * Covers two kinds of single instance. A manager is a component: it is looked up in the scene,
 * made if there is none, and lost with its scene. A data table comes from a holder that preloads
 * it, so it is empty until the holder reports that it has finished.
 */
#include "foundation/singletons/ScriptableObjectSingleton.h"
#include "foundation/time/TimeController.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using SingletonTest = Testing::EngineTest;

// Logged once for each search, so its count tells whether an instance was remembered or looked for
// again.
constexpr std::string_view LOOKUP_LINE = "Dont has InstanceOf TimeController class";

struct Prices final : ScriptableObjectSingleton<Prices> {
    int gold = 7;
};

struct AskedOnce final : AddressScriptableSingleton<AskedOnce> {};

TEST_F(SingletonTest, FindsTheScenesManagerOnceAndLeavesItInactive)
{
    auto& standing = Make<TimeController>();
    // An inactive manager must be found as well, instead of a second one being made, and it must
    // not be switched on.
    standing.Object().SetActive(false);

    EXPECT_EQ(&TimeController::Instance(), &standing);
    EXPECT_EQ(&TimeController::Instance(), &standing);
    EXPECT_FALSE(standing.Object().IsActiveSelf());
    EXPECT_EQ(CountLogged(LOOKUP_LINE), 1);
}

TEST_F(SingletonTest, MakesAMissingManagerAgainAfterItsSceneHasGone)
{
    TimeController::SetGameSpeed(2);
    EXPECT_EQ(TimeController::Instance().Object().Name(), "TimeController Singleton");

    Scenes::Register("Next", [](Scene&) {});
    Scenes::Load("Next");
    Step();

    // KnownInstance has to be asked first, as it does not make a manager. GameSpeed does: a new
    // one, back at speed 1, which accounts for the second lookup line.
    EXPECT_EQ(TimeController::KnownInstance(), nullptr);
    EXPECT_EQ(TimeController::GameSpeed(), 1);
    EXPECT_EQ(CountLogged(LOOKUP_LINE), 2);
}

TEST_F(SingletonTest, ATableIsEmptyUntilThePreloadHasFinished)
{
    EXPECT_FALSE(Prices::Instance());

    Assets::RegisterData("prices", [] { return std::make_unique<Prices>(); });
    Assets::RegisterData("once", [] { return std::make_unique<AskedOnce>(); });
    Resources::Register<AddressableDataHolder>("Data/Singleton", [](AddressableDataHolder& holder) {
        holder.dataReferenceInfos = {{"Prices", DataReference("prices")}, {"AskedOnce", DataReference("once")}};
    });
    AddressableDataHolder::Instance()->Initialize();
    // The preload has begun but not finished. Using the empty table must throw.
    EXPECT_ANY_THROW(Prices::Instance()->gold++);
    EXPECT_FALSE(AskedOnce::GetInstance());

    ASSERT_TRUE(StepUntil([] { return AddressableDataHolder::Instance()->Initialized(); }));
    EXPECT_EQ(Prices::Instance()->gold, 7);
    // This kind keeps its first answer: it was asked too early, so it stays empty, while Prices is
    // filled by now.
    EXPECT_FALSE(AskedOnce::GetInstance());
}

} // namespace
} // namespace Games::Scripts
