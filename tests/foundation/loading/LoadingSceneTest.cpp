#include "foundation/loading/LoadingScene.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/assets/AddressableDataHolder.h"
#include "foundation/storage/LocalStorageUtils.h"
#include "support/LoopbackServer.h"
#include "support/OwnContentTest.h"

namespace {

using namespace Games::Scripts;
using Testing::LoopbackServer;

class LoadingSceneTest : public Testing::OwnContentTest {
protected:
    void Launch(const std::vector<std::string>& keys = {})
    {
        Assets::RegisterData("Table", [] { return std::make_unique<DataAsset>(); });
        Resources::Register<AddressableDataHolder>("Data/Singleton", [](AddressableDataHolder& holder) {
            holder.dataReferenceInfos = {{"DataAsset", DataReference("Table")}};
        });
        Scenes::Register("MainScene",
                         [this](Scene&) { wasReadyForMainScene = AddressableDataHolder::Instance()->Initialized(); });
        Scenes::Register("Loading", [this, keys](Scene& scene) {
            SceneObject& root = scene.AddObject("Loading");
            loading = root.Add<LoadingScene>();
            loading->txtLoadStatus = root.AddChild("Status").Add<Label>();
            loading->imProgress = root.AddChild("Bar").Add<Image>();
            loading->preloadingKeys = keys;
        });
        Scenes::Load("Loading");
        Step();
    }

    bool Shows(const std::string& text)
    {
        return StepUntil([&] { return loading && loading->txtLoadStatus->Text() == text; });
    }

    bool ReachesMainScene()
    {
        return StepUntil([this] { return !loading; }) && Scenes::Active().Name() == "MainScene";
    }

    Handle<LoadingScene> loading;
    bool wasReadyForMainScene = false;
};

TEST_F(LoadingSceneTest, WithNothingToDownloadTheBarFillsOnTimeAndTheMainSceneFollows)
{
    Launch({"data"});
    ASSERT_TRUE(Shows("Loading... 0.0%"));
    StepSeconds(1);
    EXPECT_EQ(loading->txtLoadStatus->Text(), "Loading... 50.0%");
    EXPECT_NEAR(loading->imProgress->FillAmount(), 0.5F, 1e-4F);
    EXPECT_TRUE(LoadingScene::IsFirstLoading());

    ASSERT_TRUE(ReachesMainScene());
    EXPECT_NEAR(Time::Now(), 1.5, 0.1);
    EXPECT_TRUE(wasReadyForMainScene);
    Start();
    EXPECT_EQ(LocalStorageUtils::GetInt("f_pass_loading"), 1);
}

TEST_F(LoadingSceneTest, KeysDownloadOneAfterAnotherAndAFailingOneStillCounts)
{
    LoopbackServer server;
    const std::string second(600, 'b');
    server.answers["/second"] = {.body = second, .bytesAllowed = 300};
    WriteCatalogue({{"first", "first", server.Url("/gone"), std::string(400, 'a')},
                    {"second", "second", server.Url("/second"), second}});
    Launch({"first", "local", "second"});

    ASSERT_TRUE(Shows("Downloading... 70.00% - 0.68Kb / 0.98Kb"));
    StepSeconds(1);
    EXPECT_NEAR(loading->imProgress->FillAmount(), 0.7F, 0.01F);

    server.answers["/second"].bytesAllowed = 600;
    EXPECT_TRUE(ReachesMainScene());
    EXPECT_EQ(server.requests.size(), 2U);
    EXPECT_EQ(LoadingScene::BToMb(999'999), "976.56Kb");
    EXPECT_EQ(LoadingScene::BToMb(1'000'000), "0.95Mb");
}

TEST_F(LoadingSceneTest, ABrokenCatalogueIsLoggedAndTheLocalContentUsed)
{
    WriteContent("data/catalogue.json", "{");
    Launch({"data"});
    EXPECT_TRUE(ReachesMainScene());
    EXPECT_TRUE(wasReadyForMainScene);
    EXPECT_EQ(CountLogged("content/data/catalogue.json"), 1);
}

TEST_F(LoadingSceneTest, ATableThatFailsToLoadEndsTheGameWithItsError)
{
    Launch();
    Assets::RegisterDataFile("Table", "absent.json", [](const DataFile&) { return std::make_unique<DataAsset>(); });
    try {
        ReachesMainScene();
        ADD_FAILURE() << "the game went on";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(Testing::Contains(error.what(), "data/absent.json")) << error.what();
    }
    EXPECT_EQ(Scenes::Find("MainScene"), nullptr);
}

TEST_F(LoadingSceneTest, ASlowTableHoldsTheStartForFifteenSecondsAndStillArrivesLater)
{
    LoopbackServer server;
    server.answers["/table"] = {.body = "table", .bytesAllowed = 0};
    WriteCatalogue({{"table", "Table", server.Url("/table"), "table"}});
    Launch();

    ASSERT_TRUE(ReachesMainScene());
    EXPECT_NEAR(Time::Now(), 16.5, 0.1);
    EXPECT_EQ(CountLogged("[LoadingScene] AddressableDataHolder init timeout. SO singletons may be null."), 1);

    server.answers["/table"].bytesAllowed = 5;
    EXPECT_TRUE(StepUntil([] { return AddressableDataHolder::Instance()->Initialized(); }));
}

} // namespace
