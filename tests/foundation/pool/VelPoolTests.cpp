/*
 * Exercises the pool through its object form and its component form, which share the clones of one
 * template. A clone goes out with Spawn and counts as free once it is switched off, by DeSpawn or
 * by other code. The free clone that was made first is handed out first. Pools hang under one
 * registry object, and clones may live elsewhere, so the tests also destroy clones, parents and
 * the registry itself.
 */
#include "foundation/pool/PooledUse.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace Games::Scripts {
namespace {

using Testing::IsNear;

// Notes its present use whenever it is enabled, so that a test can hold an older note against the
// newest one.
class Pebble final : public Component {
public:
    PooledUse useWhenEnabled;

private:
    void WhenEnabled() override { useWhenEnabled = PooledUse(*this); }
};

class VelPoolTest : public Testing::EngineTest {
protected:
    // Both members stand for the same template, so a clone freed through one form must be found by
    // the other.
    void SetUp() override
    {
        EngineTest::SetUp();
        _object = ObjectTemplate::Register("pebble", [](SceneObject& root) { root.Add<Pebble>(); });
        _component = _object;
    }

    static SceneObject& Registry() { return VelPoolers::Instance().Object(); }

    ObjectTemplate _object;
    Template<Pebble> _component;
};

TEST_F(VelPoolTest, HandsOutTheOldestFreeCloneWhicheverFormAsks)
{
    SceneObject& first = VelPool::Spawn(_object);
    Pebble& second = VelPool::Spawn(_component);
    EXPECT_NE(&second.Object(), &first);
    EXPECT_EQ(first.Parent()->Name(), "pebble_Pool");
    EXPECT_EQ(first.Parent()->Parent(), &Registry());

    // The second clone is freed before the first, yet the first comes out first: the order of
    // making decides, not the order of freeing.
    VelPool::DeSpawn(second);
    first.SetActive(false);
    EXPECT_EQ(&VelPool::Spawn(_component).Object(), &first);
    EXPECT_EQ(&VelPool::Spawn(_object), &second.Object());
    EXPECT_TRUE(second.IsActiveAndEnabled());
}

TEST_F(VelPoolTest, KnowsEveryFreeCloneHoweverItWasFreed)
{
    SceneObject& hidden = SceneObject::Create("Hidden");
    std::vector<SceneObject*> clones;
    for (int i = 0; i < 5; ++i) {
        clones.push_back(&VelPool::Spawn(_object, &hidden));
    }
    // This hides the clones without switching off any of them, so they do not count as free.
    // Otherwise clone 0 would be handed out below before clone 1.
    hidden.SetActive(false);

    // Freed in another order than they were made: by returning, by other code, and with no active parent around.
    VelPool::DeSpawn(*clones[3]);
    clones[4]->SetActive(false);
    clones[1]->SetActive(false);
    EXPECT_EQ(&VelPool::Spawn(_object), clones[1]);
    EXPECT_EQ(&VelPool::Spawn(_object), clones[3]);

    // A free clone that is destroyed is never handed out.
    clones[4]->SetParent(&SceneObject::Create("Doomed"));
    clones[4]->Parent()->Destroy();
    Step();
    // Clones 0 to 3 are in use and 4 is gone, so the pool has to make a new one.
    SceneObject& made = VelPool::Spawn(_object);
    EXPECT_TRUE(std::ranges::find(clones, &made) == clones.end());
    EXPECT_TRUE(made.IsActiveSelf());
}

TEST_F(VelPoolTest, ACloneOutlivesTheRegistryThatMadeIt)
{
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    SceneObject& clone = VelPool::Spawn(_object, &elsewhere);
    Registry().Destroy();
    Step();

    // The clone lay outside the registry and is still alive, but its pool is not. Switching it off
    // must work all the same, and the new pool does not know it.
    clone.SetActive(false);
    EXPECT_NE(&VelPool::Spawn(_object), &clone);
}

TEST_F(VelPoolTest, EachFormPlacesAReusedCloneInItsOwnWay)
{
    const Vector3 right(1, 0, 0);
    const Vector3 up(0, 1, 0);
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({5, 0, 0});
    // The place is meant in world space: with the parent at x = 5 the clone still stands at (1, 2,
    // 0).
    SceneObject& clone = *VelPool::Spawn(_object, {1, 2, 0}, Quaternion::AboutZ(90), &parent);
    EXPECT_TRUE(IsNear(clone.Position(), {1, 2, 0}));

    VelPool::DeSpawn(clone);
    EXPECT_EQ(clone.Parent()->Name(), "pebble_Pool");
    // Without a place, the object form moves the clone to its parent but keeps the rotation of the
    // last use, so right still points up.
    VelPool::Spawn(_object, &parent);
    EXPECT_TRUE(IsNear(clone.Position(), parent.Position()));
    EXPECT_TRUE(IsNear(clone.Rotation() * right, up));

    VelPool::DeSpawn(clone);
    // The component form resets position and rotation in world space: the clone stands at the
    // origin although its parent is at x = 5.
    VelPool::Spawn(_component, &parent);
    EXPECT_EQ(clone.Parent(), &parent);
    EXPECT_TRUE(IsNear(clone.Position(), Vector3(0)));
    EXPECT_TRUE(IsNear(clone.Rotation() * right, right));

    VelPool::DeSpawn(clone);
    // With no parent given, this form takes the clone out of the pool's object, while the form
    // with a place, used next, leaves it there.
    VelPool::Spawn(_component);
    EXPECT_EQ(clone.Parent(), nullptr);

    VelPool::DeSpawn(clone);
    VelPool::Spawn(_component, {3, 4, 0}, Quaternion::AboutZ(90));
    EXPECT_EQ(clone.Parent()->Name(), "pebble_Pool");
    EXPECT_TRUE(IsNear(clone.Position(), {3, 4, 0}));
    EXPECT_TRUE(IsNear(clone.Rotation() * right, up));
}

TEST_F(VelPoolTest, ToleratesStrangersAndTheDestroyed)
{
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& stranger = parent.AddChild("Stranger");
    // No pool made this object, so it is only switched off and keeps its parent.
    VelPool::DeSpawn(stranger);
    EXPECT_FALSE(stranger.IsActiveSelf());
    EXPECT_EQ(stranger.Parent(), &parent);
    EXPECT_EQ(VelPool::Spawn(ObjectTemplate(), Vector3(0), {}), nullptr);

    const Handle<Pebble> doomed = VelPool::Spawn(_component, &parent);
    VelPool::DeSpawn(doomed, 0.5F);
    // Destroys the clone while its delayed return is still waiting. Neither that return nor the
    // direct one below may fail on the empty handle.
    parent.Destroy();
    StepSeconds(1);
    VelPool::DeSpawn(doomed);

    EXPECT_TRUE(VelPool::Spawn(_object).IsActiveInHierarchy());
    EXPECT_EQ(Registry().ChildCount(), 1);
}

TEST_F(VelPoolTest, ADelayedReturnRunsOnScaledTime)
{
    SceneObject& clone = VelPool::Spawn(_object);
    // At scale 0 the half second does not run down, however long the game steps. Back at 1,
    // stepping 0.6 seconds covers it.
    Time::SetScale(0);
    VelPool::DeSpawn(clone, 0.5F);
    StepSeconds(1);
    EXPECT_TRUE(clone.IsActiveSelf());

    Time::SetScale(1);
    StepSeconds(0.6F);
    EXPECT_FALSE(clone.IsActiveSelf());
}

TEST_F(VelPoolTest, TellsOneUseOfACloneFromTheNext)
{
    Pebble& pebble = VelPool::Spawn(_component);
    const PooledUse firstUse = pebble.useWhenEnabled;
    EXPECT_TRUE(firstUse.IsCurrent());

    VelPool::DeSpawn(pebble);
    EXPECT_FALSE(firstUse.IsCurrent());

    // The same clone comes back, being the only free one. Its address is unchanged, so only the
    // use can tell that the first one is over.
    VelPool::Spawn(_component);
    EXPECT_FALSE(firstUse.IsCurrent());
    EXPECT_TRUE(pebble.useWhenEnabled.IsCurrent());
}

TEST_F(VelPoolTest, ReturnsAllClonesAndForgetsADestroyedOne)
{
    SceneObject& parent = SceneObject::Create("Parent");
    const Handle<SceneObject> first = VelPool::Spawn(_object, &parent);
    SceneObject& second = VelPool::Spawn(_object, &parent);

    VelPool::DeSpawnAll(_object);
    EXPECT_EQ(parent.ChildCount(), 0);

    // The object is gone only after the next step, but the pool must pass over it at once.
    // Otherwise it would come out before the second clone, which was made later.
    VelPoolers::Instance().DestroyObject(*first);
    EXPECT_EQ(&VelPool::Spawn(_object), &second);
    Step();
    EXPECT_FALSE(first);
}

} // namespace
} // namespace Games::Scripts
