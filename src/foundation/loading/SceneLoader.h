// Keeps one further scene, such as a map, loaded beside the main one and active in its place. Its scene owns it.
#pragma once

#include "engine/assets/LoadHandle.h"
#include "foundation/singletons/MonoSingleton.h"

namespace Games::Scripts {

class SceneLoader final : public MonoSingleton<SceneLoader> {
public:
    // Map 1 is the scene "Map01". Both loads replace the scene that was loaded before.
    void LoadMapSceneAsync(int mapScene);
    void LoadAdditiveSceneAsync(const std::string& sceneName);

    void UnloadMapSceneAsync();
    // Only when that is the scene that `LoadAdditiveSceneAsync` loaded.
    void UnloadAdditiveScene(const std::string& sceneName);

    static bool IsSameSceneMap(int /*mapScene*/) { return true; }
    // Whether the last load or unload has ended.
    bool IsSceneLoaded() const { return !_currentTask.IsValid() || _currentTask.IsDone(); }
    static Scene* MainScene();

private:
    static constexpr int NO_MAP = -1;

    void Replace(const std::string& sceneName);
    void OnSceneLoaded(const LoadHandle<Handle<Scene>>& load, unsigned request);

    Handle<Scene> _currentLoadedScene;
    LoadHandle<> _currentTask;
    int _currentIndexOfMap = NO_MAP;
    std::string _currentAdditiveSceneName;
    unsigned _lastRequest = 0;
};

} // namespace Games::Scripts
