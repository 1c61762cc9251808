#include "foundation/loading/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "foundation/loading/SceneName.h"

#include <fmt/format.h>

namespace Games::Scripts {

void SceneLoader::LoadMapSceneAsync(int mapScene)
{
    if (mapScene == _currentIndexOfMap && _currentLoadedScene) {
        return;
    }
    Replace(fmt::format("Map0{}", mapScene));
    _currentIndexOfMap = mapScene;
}

void SceneLoader::LoadAdditiveSceneAsync(const std::string& sceneName)
{
    Replace(sceneName);
    _currentAdditiveSceneName = sceneName;
}

// The scene is forgotten at once, so that the end of its unloading cannot wipe what is noted about its successor.
void SceneLoader::UnloadMapSceneAsync()
{
    const Handle<Scene> leaving = std::exchange(_currentLoadedScene, nullptr);
    if (!leaving) {
        return;
    }
    _currentIndexOfMap = NO_MAP;
    _currentAdditiveSceneName.clear();
    _currentTask = Assets::UnloadScene(*leaving);
    _currentTask.OnCompleted(this, [this](const LoadHandle<>&) {
        if (!_currentLoadedScene && MainScene() != nullptr) {
            Scenes::SetActive(*MainScene());
        }
    });
}

void SceneLoader::UnloadAdditiveScene(const std::string& sceneName)
{
    if (sceneName == _currentAdditiveSceneName) {
        UnloadMapSceneAsync();
    }
}

Scene* SceneLoader::MainScene()
{
    return Scenes::Find(SceneName::MAIN_SCENE);
}

void SceneLoader::Replace(const std::string& sceneName)
{
    UnloadMapSceneAsync();
    _currentIndexOfMap = NO_MAP;
    _currentAdditiveSceneName.clear();

    const LoadHandle<Handle<Scene>> load = Assets::LoadScene(sceneName, LoadMode::Additive);
    load.OnCompleted(this, [this, request = ++_lastRequest](const auto& done) { OnSceneLoaded(done, request); });
    _currentTask = load.Then([](const auto&) { return std::monostate(); });
}

void SceneLoader::OnSceneLoaded(const LoadHandle<Handle<Scene>>& load, unsigned request)
{
    if (!load.HasSucceeded()) {
        Log::Error("[SceneLoader] " + load.Error());
    } else if (request != _lastRequest) {
        // Another scene was asked for while this one was loading.
        Assets::UnloadScene(*load.Result());
    } else {
        _currentLoadedScene = load.Result();
        Scenes::SetActive(*_currentLoadedScene);
    }
}

} // namespace Games::Scripts
