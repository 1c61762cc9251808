/*
 * Drives the scene loader through numbered maps and one named scene, all registered here without
 * content, and checks after each request which scene is active and that the earlier ones have
 * gone.
 */
#include "foundation/loading/SceneLoader.h"

#include "support/OwnContentTest.h"

namespace {

using namespace Games::Scripts;
using SceneLoaderTest = Testing::OwnContentTest;

TEST_F(SceneLoaderTest, OneFurtherSceneAtATimeIsActiveInPlaceOfTheMainOne)
{
    for (const char* name : {"MainScene", "Map01", "Map02", "ArenaMap"}) {
        Scenes::Register(name, [](Scene&) {});
    }
    Scenes::Load("MainScene");
    Step();
    SceneLoader& loader = SceneLoader::Instance();
    const auto activeScene = [&] {
        EXPECT_TRUE(StepUntil([&loader] { return loader.IsSceneLoaded(); }));
        Step();
        return Scenes::Active().Name();
    };

    loader.LoadMapSceneAsync(1);
    EXPECT_EQ(activeScene(), "Map01");
    loader.LoadMapSceneAsync(2);
    EXPECT_EQ(activeScene(), "Map02");
    // Map02 is loaded already, so the loader has to count as done at once: no frame passes before
    // the check.
    loader.LoadMapSceneAsync(2);
    EXPECT_TRUE(loader.IsSceneLoaded());

    // No frame passes between these two requests. The later one wins, and neither map may be left
    // behind.
    loader.LoadMapSceneAsync(1);
    loader.LoadAdditiveSceneAsync("ArenaMap");
    EXPECT_EQ(activeScene(), "ArenaMap");
    EXPECT_FALSE(Scenes::Find("Map01") || Scenes::Find("Map02"));

    loader.UnloadAdditiveScene("Map01");
    EXPECT_EQ(activeScene(), "ArenaMap");
    loader.UnloadAdditiveScene("ArenaMap");
    EXPECT_EQ(activeScene(), "MainScene");
}

} // namespace
