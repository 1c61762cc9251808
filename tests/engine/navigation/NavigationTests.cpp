/*
 * Checks how agents walk round a rectangular hole in the field, keep apart in a crowd, and react
 * to being stopped, moved or disabled. The fixture makes a field with the castle as its hole, and
 * Agent places walkers on it. Tests set a destination and step the engine, then compare positions
 * with what speed and time allow. The main walks run at several frame rates, as the outcome must
 * not depend on them.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/WalkableField.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

// The hole that agents must go round, 7.4 wide and 4 high about the origin.
constexpr Rect CASTLE{{-3.7F, -2}, {3.7F, 2}};

class NavigationTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        field = SceneObject::Create("Field").Add<WalkableField>(CASTLE);
    }

    static NavigationAgent& Agent(Vector3 position, float speed)
    {
        SceneObject& object = SceneObject::Create("Agent");
        object.SetPosition(position);
        object.Add<Locomotion>().settings.speed = speed;
        return object.Add<NavigationAgent>();
    }

    static Vector3 Where(const NavigationAgent& agent) { return agent.Object().Position(); }

    // Where each of a dense column comes to stand. Most make for the two ends of the wall, which are nearest to them.
    std::vector<Vector3> StormTheWall(float separation)
    {
        constexpr float REACH = 0.3F;
        RandomSource chance;
        std::vector<NavigationAgent*> crowd;
        // Makes 24 agents, half a unit apart in distance and within 30 degrees of straight above
        // the castle.
        for (float distance = 12; distance < 24; distance += 0.5F) {
            const float angle = Radians(chance.Range(60.0F, 120.0F));
            crowd.push_back(&Agent(Vector3(std::cos(angle), std::sin(angle), 0) * distance, 3));
            crowd.back()->separation = separation;
        }
        const auto advance = [&crowd] {
            for (NavigationAgent* agent : crowd) {
                const Vector3 at = Where(*agent);
                // Aims afresh each frame at the nearest point just above the wall, so an agent
                // pushed sideways by others goes for the place now in front of it.
                agent->SetDestination({std::clamp(at.x, -3.6F, 3.6F), CASTLE.max.y + 0.15F, 0});
                if (Distance(XY(at), {std::clamp(at.x, CASTLE.min.x, CASTLE.max.x), CASTLE.max.y}) <= REACH) {
                    // Has to follow SetDestination, so that an agent within reach ends the frame
                    // stopped.
                    agent->Stop();
                }
            }
            return std::ranges::all_of(crowd, &NavigationAgent::IsStopped);
        };
        EXPECT_TRUE(StepUntil(advance, 11));

        std::vector<Vector3> places;
        for (NavigationAgent* agent : crowd) {
            places.push_back(Where(*agent));
            // Disabled once its place is noted, so that this crowd does not walk on while a second
            // one storms the wall.
            agent->SetEnabled(false);
        }
        return places;
    }

    static int StackedPairs(const std::vector<Vector3>& places)
    {
        int pairs = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Stops below i, so that each pair counts once and no agent is paired with itself.
            for (std::size_t j = 0; j < i; ++j) {
                pairs += Distance(places[i], places[j]) < 0.25F ? 1 : 0;
            }
        }
        return pairs;
    }

    Handle<WalkableField> field;
};

class NavigationAtRate : public NavigationTest, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor, which runs before SetUp starts the engine.
    NavigationAtRate() { frameTime = 1.0 / GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, NavigationAtRate, testing::Values(10, 60, 144));

TEST_P(NavigationAtRate, WalksAtItsSpeedAndComesToRestOnItsPoint)
{
    NavigationAgent& agent = Agent({1, 12, -0.5F}, 4);
    agent.SetDestination({1, 2.15F, 0});
    StepSeconds(1);
    // One second at speed 4 leads from 12 to 8. The agent keeps its own depth of -0.5, though the
    // destination has 0.
    EXPECT_TRUE(IsNear(Where(agent), {1, 8, -0.5F}, 0.01F));
    StepSeconds(2);
    EXPECT_TRUE(IsNear(Where(agent), {1, 2.15F, -0.5F}, 0.015F));
}

TEST_P(NavigationAtRate, GoesRoundTheHole)
{
    NavigationAgent& agent = Agent({1, 5, 0}, 4);
    agent.SetDestination({1, -5, 0});
    Step();
    const std::vector<Vector3> corners = agent.PathCorners();
    ASSERT_EQ(corners.size(), 3U);
    // From x = 1 the way round the right side is the shorter one, so the path bends at the two
    // right corners.
    EXPECT_TRUE(IsNear(corners[0], {3.7F, 2, 0}));
    EXPECT_TRUE(IsNear(corners[1], {3.7F, -2, 0}));
    EXPECT_TRUE(IsNear(corners[2], {1, -5, 0}));

    // Slightly smaller than the hole, because the path runs right along its edge.
    const Rect inside{CASTLE.min + 0.01F, CASTLE.max - 0.01F};
    const auto hasArrived = [&] {
        EXPECT_FALSE(inside.Contains(XY(Where(agent))));
        return Distance(Where(agent), agent.Destination()) < 0.02F;
    };
    // The way is about 12.1 long, 3 seconds at speed 4. The check inside hasArrived runs each
    // frame and so covers the whole walk.
    EXPECT_TRUE(StepUntil(hasArrived, 4));
}

TEST_P(NavigationAtRate, CrowdSpreadsAlongTheWallAndEveryoneGetsWithinReach)
{
    const int stackedWithoutSpacing = StackedPairs(StormTheWall(0));
    EXPECT_LT(StackedPairs(StormTheWall(1)), stackedWithoutSpacing / 2);
}

TEST_F(NavigationTest, FollowsADestinationThatCreepsRoundTheHole)
{
    NavigationAgent& agent = Agent({0, 5, 0}, 6);
    // One degree a frame moves the target by about 0.09 on a circle of radius 5, just under the
    // 0.1 that speed 6 allows at 60 frames a second. The castle's corners are 4.2 out, so the
    // circle clears them.
    for (float angle = 90; angle <= 450; ++angle) {
        agent.SetDestination(Vector3(std::cos(Radians(angle)), std::sin(Radians(angle)), 0) * 5.0F);
        Step();
        ASSERT_TRUE(agent.HasPath());
        ASSERT_LT(Distance(Where(agent), agent.Destination()), 0.3F) << angle;
    }
}

TEST_F(NavigationTest, TwoOnTheSameSpotDriftApart)
{
    NavigationAgent& one = Agent({0, 14, 0}, 2);
    NavigationAgent& other = Agent({0, 14, 0}, 2);
    one.SetDestination({0, 3, 0});
    other.SetDestination({0, 3, 0});
    StepSeconds(2);
    // From the very same spot there is no direction that leads away from the other, yet they must
    // part while still walking.
    EXPECT_GT(Distance(Where(one), Where(other)), 0.8F);
}

TEST_F(NavigationTest, StandsFastWhileStoppedPausedOrDisabled)
{
    NavigationAgent& agent = Agent({0, 8, 0}, 2);
    agent.SetDestination({0, 3, 0});
    StepSeconds(0.5F);
    const Vector3 spot = Where(agent);

    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(Where(agent), spot);

    Time::SetScale(1);
    agent.Stop();
    EXPECT_FALSE(agent.HasPath());
    // Sends a second agent right onto the spot, which must not push the stopped one away.
    Agent({0, 9, 0}, 2).SetDestination(spot);
    StepSeconds(2);
    EXPECT_EQ(Where(agent), spot);

    agent.SetEnabled(false);
    // A destination given while disabled must not set it moving either.
    agent.SetDestination({0, 3, 0});
    Step(10);
    EXPECT_EQ(Where(agent), spot);
}

TEST_F(NavigationTest, CarriesOnFromWhereverItsObjectIsPut)
{
    NavigationAgent& agent = Agent({0, 8, 0}, 2);
    agent.SetDestination({0, 3, 0});
    Step(10);
    agent.Object().SetPosition({10, 3, 0});
    StepSeconds(1);
    // It walks on from the new place: two units in the second, from x = 10 to 8.
    EXPECT_TRUE(IsNear(Where(agent), {8, 3, 0}, 0.01F));

    // Knocked into the castle, it steps out again without a jump.
    agent.SetEnabled(false);
    agent.Object().SetPosition({1, 1, 0});
    agent.SetEnabled(true);
    Step();
    // The nearest edge is 1 above at y = 2, and a single frame may cover only a little of that.
    EXPECT_LT(Where(agent).y, 1.2F);
    StepSeconds(1);
    EXPECT_TRUE(IsNear(Where(agent), {1, 2, 0}));
}

TEST_F(NavigationTest, DestinationInTheHoleIsReachedOnceTheFieldHasGone)
{
    NavigationAgent& agent = Agent({0, 4, 0}, 4);
    agent.SetDestination({0, 1, 0});
    StepSeconds(2);
    // While the hole is there, the agent stops at its edge, the nearest it can get to (0, 1).
    EXPECT_TRUE(IsNear(Where(agent), {0, 2, 0}, 0.02F));

    // No new destination is set after this; the agent has to remember the old one and finish the
    // walk.
    field->Object().Destroy();
    StepSeconds(2);
    EXPECT_TRUE(IsNear(Where(agent), {0, 1, 0}, 0.02F));
}

} // namespace
} // namespace Testing
