#include "engine/scene/Scene.h"
#include "foundation/behaviours/AutoDisableObject.h"
#include "foundation/behaviours/AutoDisableObjectWithFade.h"
#include "foundation/behaviours/AutoRotateObject.h"
#include "foundation/behaviours/DontDestroyOnLoadGameObject.h"
#include "foundation/pool/VelPool.h"
#include "support/EngineTest.h"

namespace Games::Scripts {
namespace {

using Testing::IsNear;

class BehavioursTest : public Testing::EngineTest {
protected:
    static Vector3 Heading(const SceneObject& object) { return object.LocalRotation() * Vector3(1, 0, 0); }
};

TEST_F(BehavioursTest, ARotorTurnsEvenlyOnItsOwnClockWhileItIsEnabled)
{
    SceneObject& clockwise = Make<AutoRotateObject>().Object();
    SceneObject& unscaled = ObjectTemplate::Register("unscaled", [](SceneObject& object) {
                                auto& rotor = object.Add<AutoRotateObject>();
                                rotor.isClockwise = false;
                                rotor.isIgnoreTimeScale = true;
                            }).Instantiate();

    StepSeconds(1.25F);
    EXPECT_TRUE(IsNear(Heading(clockwise), {0, -1, 0}));
    EXPECT_TRUE(IsNear(Heading(unscaled), {0, 1, 0}));

    Time::SetScale(0);
    StepSeconds(0.25F);
    EXPECT_TRUE(IsNear(Heading(clockwise), {0, -1, 0}));
    EXPECT_TRUE(IsNear(Heading(unscaled), {-1, 0, 0}));

    unscaled.SetActive(false);
    StepSeconds(0.25F);
    EXPECT_TRUE(IsNear(Heading(unscaled), {-1, 0, 0}));
}

TEST_F(BehavioursTest, EachActivationIsReturnedToThePoolAfterItsRealTime)
{
    const auto puff = ObjectTemplate::Register("puff", [](SceneObject& object) { object.Add<AutoDisableObject>(); });
    Time::SetScale(0);

    SceneObject& clone = VelPool::Spawn(puff);
    StepSeconds(0.9F);
    EXPECT_TRUE(clone.IsActiveSelf());
    StepSeconds(0.1F);
    EXPECT_FALSE(clone.IsActiveSelf());

    ASSERT_EQ(&VelPool::Spawn(puff), &clone);
    StepSeconds(0.5F);
    VelPool::DeSpawn(clone);
    ASSERT_EQ(&VelPool::Spawn(puff), &clone);
    StepSeconds(0.5F);
    EXPECT_FALSE(clone.IsActiveSelf()) << "the return of the use before is not called off";
}

TEST_F(BehavioursTest, AFadeStartsAfreshEachTimeAndThenHidesItsObject)
{
    auto& fade = Make<AutoDisableObjectWithFade>();
    StepSeconds(0.9F);
    EXPECT_LT(fade.canvasGroup->Alpha(), 0.5F);

    fade.Object().SetActive(false);
    fade.Object().SetActive(true);
    StepSeconds(0.5F);
    EXPECT_GE(fade.canvasGroup->Alpha(), 1);
    EXPECT_TRUE(fade.Object().IsActiveSelf());

    StepSeconds(0.55F);
    EXPECT_EQ(fade.canvasGroup->Alpha(), 0);
    EXPECT_FALSE(fade.Object().IsActiveSelf());
}

TEST_F(BehavioursTest, AMarkedObjectOutlivesItsScene)
{
    const Handle<SceneObject> marked = Make<DontDestroyOnLoadGameObject>().Object();
    const Handle<SceneObject> plain = SceneObject::Create("Plain");
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Load("Next");
    Step();

    EXPECT_TRUE(marked);
    EXPECT_FALSE(plain);
}

} // namespace
} // namespace Games::Scripts
