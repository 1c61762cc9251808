// Owns the loaded scenes, and calls their components frame by frame. It is the engine's own: the game goes through
// `Scenes`, `SceneObject` and `Component`.
#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

class World final {
public:
    World();
    static World& Get();

    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    Scene& Survivors() { return _survivors; }
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _activeScene = scene; }
    Scene& LoadScene(std::string name, LoadMode mode, const Scenes::Builder& build);
    void UnloadScene(Scene& scene);

    // Notes a component that has just been enabled.
    void Enlist(Component& component);
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void ChangeScenesLater(std::function<void()> change) { _sceneChanges.push_back(std::move(change)); }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    // Carries out the destructions and scene changes that the frame asked for.
    void EndFrame();
    void DestroyEverything();

private:
    using ComponentList = std::vector<Handle<Component>>;

    static void List(Component& component, Component::FrameCall& call, ComponentList& list);
    static void CallEach(ComponentList& list, Component::FrameCall Component::* call, void (Component::*callback)());
    static void DestroyNow(const std::vector<SceneObject*>& objects);
    static void DestroyNow(Component& component);
    static void DestroyRoots(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _survivors{"Survivors"};
    Handle<Scene> _activeScene;

    ComponentList _unstarted;
    ComponentList _updated;
    ComponentList _lateUpdated;

    std::vector<Handle<SceneObject>> _doomedObjects;
    ComponentList _doomedComponents;
    std::vector<std::function<void()>> _sceneChanges;
};

} // namespace Engine
