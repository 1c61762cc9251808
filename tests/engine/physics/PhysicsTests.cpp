/*
 * Builds small scenes of colliders and bodies and checks sphere queries, ray casts, trigger events
 * and the motion of bodies. Queries answer from the present state of the objects at once, while
 * triggers and motion need engine steps to take effect. Several tests depend on the order in which
 * colliders were enabled, so the order of the Place calls matters. Expected positions come from
 * plain mechanics, with tolerances for the stepping.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

class PhysicsTest : public EngineTest {
protected:
    static Collider& Place(Collider::Shape shape, Vector3 position)
    {
        SceneObject& object = SceneObject::Create("Solid");
        object.SetPosition(position);
        return object.Add<Collider>(shape);
    }

    // The query fills the buffer and returns the part it used, so the result is cut to the
    // colliders found and can't exceed the given room.
    static std::vector<Collider*> Around(Vector3 center, float radius, std::size_t room = 10)
    {
        std::vector<Collider*> buffer(room);
        buffer.resize(Physics::CollidersInSphere(center, radius, buffer).size());
        return buffer;
    }

    // Its top is at y = 0.
    static Collider& Floor() { return Place(Box{{40, 4, 40}}, {0, -2, 0}); }
    // The default box is one unit wide: a crate at rest on the floor has its centre at y = 0.5.
    static PhysicsBody& Crate(Vector3 position) { return Place(Box{}, position).Object().Add<PhysicsBody>(); }
};

TEST_F(PhysicsTest, SphereQuerySeesEnabledCollidersWhereTheyAreNowInTheOrderOfTheirEnabling)
{
    Collider& first = Place(Sphere{0.5F}, {1, 0, 0});
    Collider& second = Place(Sphere{0.5F}, {9, 0, 0});
    // The near side of the first sphere is at x = 0.5, within the radius of 0.6.
    EXPECT_EQ(Around({0, 0, 0}, 0.6F), std::vector{&first});

    // No step follows the move, so the query has to read the object's position itself and not one
    // stored by the last step.
    second.Object().SetPosition({0, 0, 0});
    EXPECT_EQ(Around({0, 0, 0}, 0.6F), (std::vector{&first, &second}));
    EXPECT_EQ(Around({0, 0, 0}, 0.6F, 1), std::vector{&first});

    first.Object().SetActive(false);
    EXPECT_EQ(Around({0, 0, 0}, 0.6F), std::vector{&second});
    // Enabling again counts as a new enabling, which puts the first collider behind the second.
    first.Object().SetActive(true);
    EXPECT_EQ(Around({0, 0, 0}, 0.6F), (std::vector{&second, &first}));
}

TEST_F(PhysicsTest, ShapesFollowTheScaleAndRotationOfTheirObjects)
{
    Collider& ball = Place(Sphere{0.5F}, {0, 20, 0});
    ball.center = {1, 0, 0};
    // The scale mirrors and doubles the ball: its centre moves from x = 1 to -2 and its radius
    // grows from 0.5 to 1, so it spans x from -3 to -1.
    ball.Object().SetLocalScale({-2, 2, 2});
    Place(Box{{4, 1, 1}}, {0, 0, 0}).Object().SetLocalRotation(Quaternion::AboutZ(90));

    // With a query radius of 0.1, -3.05 reaches the ball's edge at -3 and -3.15 does not. The
    // turned box reaches 0.5 along x and 2 along y. Past its corner the true distance counts:
    // offsets of 0.06 each way give 0.085 and touch, 0.08 each way give 0.113 and miss, though a
    // widened box would contain both.
    const std::pair<Vector3, bool> cases[] = {
        {{-3.05F, 20, 0}, true},  {{-3.15F, 20, 0}, false},  {{2, 20, 0}, false},
        {{-2, 20, -1.2F}, false}, {{0, 0, 0}, true},         {{0, 2.05F, 0}, true},
        {{0.65F, 0, 0}, false},   {{0.56F, 2.06F, 0}, true}, {{0.58F, 2.08F, 0}, false},
    };
    for (const auto& [point, touches] : cases) {
        EXPECT_EQ(!Around(point, 0.1F).empty(), touches) << point.x << ", " << point.y << ", " << point.z;
    }
}

TEST_F(PhysicsTest, RayHitsTheNearestColliderAhead)
{
    Collider& wall = Place(Box{{10, 10, 2}}, {0, 0, 6});
    Collider& ball = Place(Sphere{1}, {0, 0, 0});
    Place(Sphere{1}, {0, 0, -20});

    // The direction has length 3 to show that it need not be a unit vector. At x = 0.6 the unit
    // sphere's surface lies at z = -0.8, since 0.36 + 0.64 = 1.
    const auto onBall = Physics::CastRay({0.6F, 0, -10}, {0, 0, 3});
    ASSERT_TRUE(onBall);
    EXPECT_EQ(onBall->collider, &ball);
    EXPECT_TRUE(IsNear(onBall->point, {0.6F, 0, -0.8F}));

    // At x = 3 the ray passes the ball and meets the wall's front face at z = 5, which is 15 from
    // the start.
    const auto onWall = Physics::CastRay({3, 0, -10}, {0, 0, 1});
    ASSERT_TRUE(onWall);
    EXPECT_EQ(onWall->collider, &wall);
    EXPECT_NEAR(onWall->distance, 15, 1e-3F);

    // The first ray passes beside the wall, which ends at x = 5. The second starts behind its back
    // face at z = 7 and looks away.
    EXPECT_FALSE(Physics::CastRay({6, 0, -10}, {0, 0, 1}));
    EXPECT_FALSE(Physics::CastRay({3, 0, 8}, {0, 0, 1}));
}

TEST_F(PhysicsTest, TriggerTellsBothSidesOnceForEachEntry)
{
    Collider& trigger = Place(Box{{2, 2, 2}}, {0, 0, 0});
    trigger.isTrigger = true;
    // The visitor's left side is at 1.6 - 0.5 = 1.1 and the trigger ends at 1, so they don't touch
    // yet.
    Collider& visitor = Place(Box{}, {1.6F, 0, 0});
    std::vector<Collider*> told;
    for (Collider* collider : {&trigger, &visitor}) {
        collider->OnEntered.AddListener([&told](Collider& other) { told.push_back(&other); });
    }
    Step(3);
    EXPECT_TRUE(told.empty());

    // Turned by 45 degrees, the visitor reaches 0.707 to the left, to x = 0.893, and enters. The
    // further steps must not report the same entry again.
    visitor.Object().SetLocalRotation(Quaternion::AboutZ(45));
    Step(3);
    EXPECT_EQ(told, (std::vector{&visitor, &trigger}));

    // As a pooled object that is returned and taken again within one frame.
    visitor.Object().SetActive(false);
    // Both sides are told once more although no step saw the visitor gone, which brings the count
    // from 2 to 4.
    visitor.Object().SetActive(true);
    Step(3);
    EXPECT_EQ(told.size(), 4U);
}

TEST_F(PhysicsTest, TriggersAmongManyAreToldOfEachEntryInTheOrderOfTheirEnabling)
{
    constexpr int PAIRS = 12;
    std::vector<std::string> told;
    const auto place = [&told](const std::string& name, Vector3 position, bool isTrigger) {
        Collider& collider = Place(Sphere{}, position);
        collider.isTrigger = isTrigger;
        collider.OnEntered.AddListener(
            [&told, name](Collider& other) { told.push_back(name + ">" + other.Object().Tag()); });
        collider.Object().SetTag(name);
    };
    for (int i = 0; i < PAIRS; ++i) {
        place("target" + std::to_string(i), {0, 3.0F * static_cast<float>(i), 0}, false);
    }
    // Enabled from the far end, so that their order along the row is not the order of their enabling.
    for (int i = PAIRS - 1; i >= 0; --i) {
        // Each shot is about 0.36 from its own target, while the next target is 3 units further
        // along the row.
        place("shot" + std::to_string(i), {0.3F, 3.0F * static_cast<float>(i) + 0.2F, 0}, true);
    }
    Step(1);

    // For each pair the trigger is told before its target, and the pairs follow the enabling of
    // the shots, from 11 down to 0.
    std::vector<std::string> expected;
    for (int i = PAIRS - 1; i >= 0; --i) {
        expected.push_back("shot" + std::to_string(i) + ">target" + std::to_string(i));
        expected.push_back("target" + std::to_string(i) + ">shot" + std::to_string(i));
    }
    EXPECT_EQ(told, expected);
}

TEST_F(PhysicsTest, TriggerThatIsSpentByItsFirstHitMeetsNoOther)
{
    Collider& shot = Place(Sphere{}, {0, 0, 0});
    shot.isTrigger = true;
    Place(Sphere{}, {0.1F, 0, 0});
    Place(Sphere{}, {0.2F, 0, 0});
    int hits = 0;
    // The shot overlaps both targets in the same step, so switching it off inside the listener
    // must also drop the entry that is still waiting.
    shot.OnEntered.AddListener([&](Collider&) {
        ++hits;
        shot.Object().SetActive(false);
    });
    Step(2);
    EXPECT_EQ(hits, 1);
}

TEST_F(PhysicsTest, ImpulseDiesAwayUnderDragAlikeAtEveryFrameRate)
{
    for (const double rate : {10.0, 60.0, 144.0}) {
        frameTime = 1 / rate;
        PhysicsBody& body = Crate({0, 0, 0});
        body.mass = 0.5F;
        body.SetUsesGravity(false);
        body.SetDrag(2.5F);
        body.AddImpulse({0, 0, -2.5F});
        StepSeconds(1);
        // The impulse of 2.5 on a mass of 0.5 gives a speed of 5, which drag reduces to 5 *
        // exp(-2.5), about 0.41, after a second. The path is 5 / 2.5 * (1 - exp(-2.5)), about
        // 1.84.
        EXPECT_NEAR(body.Velocity().z, -5 * std::exp(-2.5F), 0.02F) << rate;
        EXPECT_TRUE(IsNear(body.Object().Position(), {0, 0, -1.8F}, 0.05F)) << rate;
        body.Object().Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, MotionIsEvenBetweenStepsAndStopsWithTheClock)
{
    frameTime = 1.0 / 144;
    Physics::SetGravity({0, 0, 0});
    PhysicsBody& body = Crate({0, 0, 0});
    // At 144 units a second and 144 frames a second the body must move one unit in each frame. If
    // it were shown just where the last physics step left it, the distances would be uneven.
    body.SetVelocity({144, 0, 0});
    Step(10);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = body.Object().Position().x;
        Step();
        EXPECT_NEAR(body.Object().Position().x - before, 1, 0.01F);
    }
    Time::SetScale(0);
    const Vector3 paused = body.Object().Position();
    Step(10);
    EXPECT_EQ(body.Object().Position(), paused);
}

TEST_F(PhysicsTest, SpinImpulseTurnsABodyUpToItsLimit)
{
    PhysicsBody& body = Crate({0, 0, 0});
    // A unit cube of mass 1 has a moment of inertia of 1/6, so this impulse gives PI / 2 radians a
    // second, a quarter turn in the second that follows.
    body.AddSpinImpulse({0, 0, PI / 12});
    StepSeconds(1);
    EXPECT_NEAR(body.Object().LocalEulerAngles().z, 90, 3);
    // The limit applies at once: the speed is read without a step in between.
    body.AddSpinImpulse({100, 0, 0});
    EXPECT_NEAR(Length(body.AngularVelocity()), body.maxAngularSpeed, 1e-3F);
}

TEST_F(PhysicsTest, SleepingStackFallsWhenWhatItRestsOnGoes)
{
    Collider& floor = Floor();
    PhysicsBody& lower = Crate({0, 1, 0});
    PhysicsBody& upper = Crate({0, 3, 0});
    // Five seconds let the stack come to rest, with centres at 0.5 and 1.5. Removing a support
    // must then set the resting body moving again.
    StepSeconds(5);
    EXPECT_TRUE(IsNear(upper.Object().Position(), {0, 1.5F, 0}, 0.1F));

    lower.Object().Destroy();
    StepSeconds(5);
    EXPECT_NEAR(upper.Object().Position().y, 0.5F, 0.05F);

    floor.SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(upper.Object().Position().y, -3);
}

TEST_F(PhysicsTest, BodyCollidesThroughItsChildrenOnlyWhileTheirCollidersAreOn)
{
    Floor();
    PhysicsBody& body = Make<PhysicsBody>();
    // The collider's centre is one unit below the body, so its underside is at -1.5 and the body
    // comes to rest at y = 1.5.
    Collider& foot = body.Object().AddChild("Foot").Add<Collider>(Box{}, Vector3{0, -1, 0});
    foot.SetEnabled(false);
    body.Object().SetPosition({0, 2, 0});
    StepSeconds(1);
    EXPECT_LT(body.Object().Position().y, -2);

    foot.SetEnabled(true);
    body.Object().SetPosition({5, 2, 0});
    // Clears the speed gained in the fall, so that the landing starts from rest.
    body.SetVelocity({0, 0, 0});
    StepSeconds(2);
    EXPECT_TRUE(IsNear(body.Object().Position(), {5, 1.5F, 0}, 0.05F));
}

TEST_F(PhysicsTest, KinematicBodyIsLeftToTheGameAndAReusedOneStartsAtRest)
{
    PhysicsBody& body = Crate({0, 0, 0});
    StepSeconds(1);
    body.SetKinematic(true);
    body.Object().SetPosition({1, 2, 3});
    StepSeconds(1);
    EXPECT_EQ(body.Object().Position(), Vector3(1, 2, 3));

    // Off and on again must drop the speed from the first second of falling. From rest the body
    // sinks about 0.2 in 0.2 seconds, to 1.8; with the old speed it would be far lower.
    body.Object().SetActive(false);
    body.Object().SetActive(true);
    body.SetKinematic(false);
    StepSeconds(0.2F);
    EXPECT_TRUE(IsNear(body.Object().Position(), {1, 1.8F, 3}, 0.05F));
}

} // namespace
} // namespace Testing
