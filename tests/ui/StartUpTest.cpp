/*
 * Starts the game and checks the loading scene on the way and the main scene at the end.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/loading/LoadingScene.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Games::Scripts;

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheLoadingSceneShowsItsProgressAndLeavesOnlyTheMainScene)
{
    // The fixture has already brought the game to its main scene, so the end state is checked
    // first; Launch then starts over to catch the loading scene halfway.
    EXPECT_FALSE(LoadingScene::IsFirstLoading());
    EXPECT_EQ(Scenes::Active().Name(), SceneName::MAIN_SCENE);
    EXPECT_EQ(Scenes::FindComponents<Camera>().size(), 4U);

    Launch();
    StepSeconds(1);
    const Handle<LoadingScene> loading = Scenes::FindComponent<LoadingScene>();
    EXPECT_NEAR(loading->imProgress->FillAmount(), 0.5F, 0.1F);
    EXPECT_TRUE(loading->txtLoadStatus->Text().starts_with("Loading... "));
    EXPECT_FALSE(loading->txtLoadStatus->Overflows());
}

} // namespace
} // namespace Testing
