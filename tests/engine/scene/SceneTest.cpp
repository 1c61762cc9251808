/*
 * Checks the life of scene objects: the order of their callbacks, loading and unloading,
 * parenting, sibling order and restarts. Recorder components append their callbacks to the list
 * owned by the fixture, under the name of their object. A test changes the scene, steps a frame
 * and compares the list, which Take empties so that the next comparison starts afresh. Since the
 * list lies outside the engine, it also keeps what is noted during destruction.
 */
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::IsNear;
using Calls = std::vector<std::string>;

// Writes down every callback that it gets.
class Recorder final : public Component {
public:
    // Keeps a reference, so the list must outlive the component, which writes to it up to its own
    // destruction.
    explicit Recorder(Calls& calls) : _calls(calls) {}

    std::function<void()> onUpdate;

private:
    void Note(const char* call) { _calls.push_back(Object().Name() + " " + call); }
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void LateUpdate() override { Note("late"); }

    void Update() override
    {
        // Noted before the hook runs, so a hook that throws still leaves its update in the list.
        Note("update");
        if (onUpdate) {
            onUpdate();
        }
    }

    Calls& _calls;
};

class SceneTest : public Testing::EngineTest {
protected:
    Recorder& Record(std::string name) { return SceneObject::Create(std::move(name)).Add<Recorder>(calls); }
    // Returns the calls since the last Take and leaves the list empty.
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(SceneTest, ASceneWakesWholeAndEverythingIsEnabledBeforeAnythingStarts)
{
    Scenes::Register("Level", [this](Scene& scene) {
        SceneObject& first = scene.AddObject("a");
        // Object b gets its recorder before a does, yet a is expected to wake first: the order
        // follows the objects and not the adding of components.
        scene.AddObject("b").Add<Recorder>(calls);
        first.Add<Recorder>(calls);
        // No callback may run while the scene is still being built.
        EXPECT_TRUE(calls.empty());
    });
    Scenes::Load("Level");
    Step();
    // The frame that loads the scene only creates and enables. Starting and updating wait for the
    // next frame.
    EXPECT_EQ(Take(), (Calls{"a created", "a enabled", "b created", "b enabled"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a started", "b started", "a update", "b update", "a late", "b late"}));
}

TEST_F(SceneTest, AnInactiveChildOfATemplateIsCreatedWhenFirstShownAndStartsOnce)
{
    const auto made = ObjectTemplate::Register("root", [this](SceneObject& root) {
        SceneObject& child = root.AddChild("child");
        child.Add<Recorder>(calls);
        child.SetActive(false);
    });
    SceneObject& root = made.Instantiate();
    Step();
    // The child was inactive in the template, so not even its creation is reported until it is
    // first shown.
    EXPECT_TRUE(calls.empty());

    root.Child(0).SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"child created", "child enabled", "child started", "child update", "child late"}));

    // Off and on again between two frames still reports both changes, but "started" does not come
    // a second time.
    root.SetActive(false);
    root.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"child disabled", "child enabled", "child update", "child late"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles)
{
    SceneObject& parent = SceneObject::Create("parent");
    const Handle<Recorder> child = parent.AddChild("child").Add<Recorder>(calls);
    Step();
    Take();

    parent.Destroy();
    // Destroying twice must not report the destruction twice. The handle stays valid until the
    // frame ends, so the child still gets its update and late update first.
    parent.Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(Take(), (Calls{"child update", "child late", "child disabled", "child destroyed"}));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Object(), std::logic_error);
    EXPECT_EQ(Scenes::ObjectCount(), 0U);
}

TEST_F(SceneTest, AnExceptionEndsOneCallbackAndTheFrameGoesOn)
{
    Record("a").onUpdate = [] { throw std::runtime_error("broken"); };
    Record("b");
    Step();
    // The throw in the update of a stops neither b nor the late updates of the same frame.
    EXPECT_EQ(calls.back(), "b late");
    EXPECT_EQ(TakeExceptions(), Calls{"broken"});
}

TEST_F(SceneTest, ASingleSceneReplacesAllButTheSurvivors)
{
    const Handle<Recorder> leaving = Record("leaving");
    const Handle<Recorder> staying = Record("staying");
    staying->Object().SurviveSceneChanges();
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Register("Extra", [](Scene& scene) { scene.AddObject("extra"); });

    Scenes::Load("Next");
    Scenes::Load("Extra", LoadMode::Additive);
    Step();
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(staying);
    EXPECT_EQ(Scenes::Active().Name(), "Next");
    // The survivor and "extra" remain: "Next" adds no objects, and the additive load removes none.
    EXPECT_EQ(Scenes::ObjectCount(), 2U);

    Scenes::Unload(*Scenes::Find("Extra"));
    Step();
    EXPECT_EQ(Scenes::ObjectCount(), 1U);
}

TEST_F(SceneTest, ANewParentKeepsEitherPlacementAndCarriesItsChildren)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({10, 4, 0});

    child.SetParent(&parent, Keep::WorldPlacement);
    // The child lies (0, 4, 0) from the parent. Undoing the quarter turn gives (4, 0, 0), and
    // undoing the scale of 2 gives (2, 0, 0). The local scale becomes 0.5 for the same reason.
    EXPECT_TRUE(IsNear(child.LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(child.LocalScale(), Vector3(0.5F)));
    EXPECT_TRUE(IsNear(child.Rotation().EulerAngles(), Vector3(0)));

    parent.SetPosition({0, 0, 0});
    // The local (2, 0, 0) is doubled and turned back, which puts the child 4 above the parent's
    // new place.
    EXPECT_TRUE(IsNear(child.Position(), {0, 4, 0}));

    child.SetParent(nullptr, Keep::LocalPlacement);
    // Without a parent, the kept local position (2, 0, 0) is now the world position.
    EXPECT_TRUE(IsNear(child.Position(), {2, 0, 0}));
    // An object cannot go below its own descendant, as that would close a loop.
    EXPECT_THROW(child.SetParent(&child.AddChild("grandchild")), std::logic_error);
}

// The names of the children in order, as a walk, the indices and the index of each one tell them.
std::string Order(const SceneObject& parent)
{
    std::string walked;
    for (const SceneObject& child : parent.Children()) {
        walked += child.Name();
    }
    std::string indexed;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        indexed += parent.Child(i).Name();
        EXPECT_EQ(parent.Child(i).SiblingIndex(), i);
    }
    EXPECT_EQ(walked, indexed);
    return walked;
}

TEST_F(SceneTest, ChildrenKeepTheirOrderWhileOthersComeAndGo)
{
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    std::vector<SceneObject*> children;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        children.push_back(&parent.AddChild(name));
    }
    // Finds an object by the letter it was created with, 'c' being element 2, whichever parent and
    // index it has by now.
    const auto child = [&children](char name) -> SceneObject& {
        return *children[static_cast<std::size_t>(name - 'a')];
    };

    child('b').SetParent(&elsewhere);
    child('d').SetParent(&elsewhere);
    EXPECT_EQ(parent.ChildCount(), 4);
    EXPECT_EQ(Order(parent), "acef");

    // Step by step: b joins at the end for "acefb", f moves first for "facebp" without its last
    // letter, and a is taken out and put at index 2 for "fcaeb".
    child('b').SetParent(&parent);
    child('f').SetAsFirstSibling();
    child('a').SetSiblingIndex(2);
    EXPECT_EQ(Order(parent), "fcaeb");
    child('c').SetAsLastSibling();
    EXPECT_EQ(Order(parent), "faebc");

    // Walking the children while some of them leave meets each of the others once.
    std::string met;
    for (SceneObject& one : parent.Children()) {
        met += one.Name();
        if (one.Name() == "a" || one.Name() == "b") {
            one.SetParent(&elsewhere);
        }
    }
    EXPECT_EQ(met, "faebc");
    EXPECT_EQ(Order(parent), "fec");
    // Only d was still here, so a and b follow it in the order in which the walk moved them.
    EXPECT_EQ(Order(elsewhere), "dab");

    // Many leaving and joining, as a pool's holder sees them, leave the order that the moves imply.
    for (int round = 0; round < 50; ++round) {
        // From "fec", taking out f and e leaves c, and they rejoin behind it as "cfe". Later
        // rounds reproduce that order.
        child('f').SetParent(&elsewhere);
        child('e').SetParent(&elsewhere);
        child('f').SetParent(&parent);
        child('e').SetParent(&parent);
    }
    EXPECT_EQ(Order(parent), "cfe");
    EXPECT_EQ(Order(elsewhere), "dab");
    child('c').SetParent(nullptr);
    EXPECT_EQ(Scenes::Active().Roots().Count(), 3);
    // The new root comes after "parent" and "elsewhere", hence index 2.
    EXPECT_EQ(child('c').SiblingIndex(), 2);
}

TEST_F(SceneTest, ARestartLeavesNothingOfTheLastRun)
{
    // Static, so the signal itself outlives the restart and an empty listener list must come from
    // Start.
    static const StaticSignal<> signal;
    signal.AddListener([] {});
    Record("a");
    Time::SetScale(0);
    Start();
    EXPECT_EQ(calls.back(), "a destroyed");
    EXPECT_EQ(signal.ListenerCount(), 0U);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace Engine
