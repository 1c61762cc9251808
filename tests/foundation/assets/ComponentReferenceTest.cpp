#include "foundation/assets/ComponentReference.h"

#include "foundation/assets/AddressableManager.h"
#include "support/OwnContentTest.h"

namespace {

using namespace Games::Scripts;

struct Created {
    int count = 0;
};

class Panel final : public Component {
    void WhenCreated() override { ++Context::Get<Created>().count; }
};

using PanelReference = ComponentReference<Panel>;

class ComponentReferenceTest : public Testing::OwnContentTest {
protected:
    void SetUp() override
    {
        OwnContentTest::SetUp();
        ObjectTemplate::Register("Panel", [](SceneObject& object) { object.Add<Panel>(); });
        ObjectTemplate::Register("Bare", [](SceneObject&) {});
    }
};

Routine IELoadBoth(std::vector<std::string>* loaded)
{
    for (const char* key : {"Panel", "Missing"}) {
        const Template<Panel> panel = co_await AddressableManager::Instance().LoadAsset(PanelReference(key));
        loaded->push_back(panel.Name());
    }
}

TEST_F(ComponentReferenceTest, LoadingYieldsTheTemplateWithoutPuttingAnythingInTheScene)
{
    EXPECT_EQ(Finish(PanelReference("Panel").LoadAssetAsync()).Result().Name(), "Panel");
    EXPECT_EQ(Context::Get<Created>().count, 0);
    EXPECT_EQ(Scenes::ObjectCount(), 0U);

    const auto bare = Finish(PanelReference("Bare").LoadAssetAsync());
    EXPECT_TRUE(bare.HasSucceeded() && !bare.Result());
    EXPECT_EQ(Finish(PanelReference("Missing").LoadAssetAsync()).Error(), "Opera Result Null");
    EXPECT_EQ(Finish(PanelReference("Missing").InstantiateAsync()).Error(), "Opera Result Null");
}

TEST_F(ComponentReferenceTest, AnInstanceIsPlacedAsAskedAndGoesWhenReleased)
{
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({5, 0, 0});
    const PanelReference reference("Panel");
    auto placed = Finish(reference.InstantiateAsync({1, 2, 3}, {}, &parent));
    const Handle<Panel> panel = placed.Result();
    EXPECT_TRUE(Testing::IsNear(panel->Object().Position(), {1, 2, 3}));
    EXPECT_EQ(Finish(reference.InstantiateAsync(&parent, false)).Result()->Object().Position().x, 5);
    EXPECT_EQ(Finish(reference.InstantiateAsync(&parent, true)).Result()->Object().Position().x, 0);

    PanelReference::ReleaseInstance(placed);
    Step();
    EXPECT_FALSE(panel || placed.IsValid());
    EXPECT_EQ(parent.ChildCount(), 2);
}

TEST_F(ComponentReferenceTest, TheManagerServesWhatItHasCachedAtOnceAndStillUsable)
{
    AddressableManager& manager = AddressableManager::Instance();
    const auto instantiate = [](const ObjectTemplate& loaded) { loaded.Instantiate(); };
    const auto request = [&] {
        manager.LoadComponentAndCache(PanelReference("Panel"), instantiate);
        manager.LoadGameObjectAndCache(AssetReference("Panel"), instantiate);
    };
    request();
    request();
    manager.LoadAssetAsync(PanelReference("Panel"), instantiate);
    EXPECT_EQ(Context::Get<Created>().count, 0);
    Step();
    EXPECT_EQ(Context::Get<Created>().count, 5);
    request();
    EXPECT_EQ(Context::Get<Created>().count, 7);
}

TEST_F(ComponentReferenceTest, TheManagersAwaitedLoadRaisesItsError)
{
    std::vector<std::string> loaded;
    Routines::Start(IELoadBoth(&loaded));
    Step(5);
    EXPECT_EQ(loaded, std::vector<std::string>{"Panel"});
    EXPECT_EQ(TakeExceptions().size(), 1U);
}

} // namespace
