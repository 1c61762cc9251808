#include "engine/scene/World.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"

namespace Engine {

World::World()
{
    _survivors.Wake();
}

World& World::Get()
{
    return Context::Get<World>();
}

Scene& World::ActiveScene()
{
    if (!_activeScene) {
        _activeScene = _scenes.empty() ? LoadScene("Untitled", LoadMode::Additive, [](Scene&) {}) : *_scenes.front();
    }
    return *_activeScene;
}

Scene& World::LoadScene(std::string name, LoadMode mode, const Scenes::Builder& build)
{
    while (mode == LoadMode::Single && !_scenes.empty()) {
        UnloadScene(*_scenes.back());
    }
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    build(scene);
    scene.Wake();
    return scene;
}

void World::UnloadScene(Scene& scene)
{
    DestroyRoots(scene);
    std::erase_if(_scenes, [&scene](const auto& loaded) { return loaded.get() == &scene; });
}

void World::Enlist(Component& component)
{
    if (component._isStarted) {
        List(component, component._update, _updated);
        List(component, component._lateUpdate, _lateUpdated);
    } else {
        _unstarted.emplace_back(component);
    }
}

void World::List(Component& component, Component::FrameCall& call, ComponentList& list)
{
    if (call.isWanted && !std::exchange(call.isListed, true)) {
        list.emplace_back(component);
    }
}

void World::RunStarts()
{
    while (!_unstarted.empty()) {
        for (const Handle<Component>& component : std::exchange(_unstarted, {})) {
            if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
                Enlist(*component);
                Guarded([&component] { component->WhenStarted(); });
            }
        }
    }
}

void World::RunUpdates()
{
    CallEach(_updated, &Component::_update, &Component::Update);
}

void World::RunLateUpdates()
{
    CallEach(_lateUpdated, &Component::_lateUpdate, &Component::LateUpdate);
}

void World::CallEach(ComponentList& list, Component::FrameCall Component::* call, void (Component::*callback)())
{
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may enable components, which grows the list.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // Without a look at the flag of life, which would wait on it.
        if (i + Prefetch::AHEAD < count) {
            list[i + Prefetch::AHEAD].Prefetch();
        }
        Component* component = list[i].Get();
        if (component != nullptr && component->_isRunning) {
            Guarded([component, callback] { (component->*callback)(); });
        }
    }
    std::erase_if(list, [call](const Handle<Component>& component) {
        if (!component) {
            return true;
        }
        Component::FrameCall& state = (*component).*call;
        state.isListed = state.isWanted && component->_isRunning;
        return !state.isListed;
    });
}

void World::EndFrame()
{
    for (const auto& change : std::exchange(_sceneChanges, {})) {
        Guarded(change);
    }
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
        for (const Handle<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (object) {
                DestroyNow({object.Get()});
            }
        }
    }
}

void World::DestroyEverything()
{
    do {
        while (!_scenes.empty()) {
            UnloadScene(*_scenes.back());
        }
        DestroyRoots(_survivors);
    } while (!_scenes.empty());
}

// A parting callback may make new objects, so this goes on until none is left.
void World::DestroyRoots(Scene& scene)
{
    while (!scene.Roots().IsEmpty()) {
        std::vector<SceneObject*> roots;
        for (SceneObject& root : scene.Roots()) {
            roots.push_back(&root);
        }
        DestroyNow(roots);
    }
}

// Everything is disabled, then told, and only then freed, so that no parting callback meets a half-gone neighbour.
void World::DestroyNow(const std::vector<SceneObject*>& objects)
{
    std::vector<Component*> disabled;
    for (SceneObject* object : objects) {
        object->_isDormant = true;
        object->CollectActivityChanges(disabled);
    }
    SceneObject::RefreshAll(disabled);

    for (SceneObject* object : objects) {
        for (Component* component : object->FindAllInChildren<Component>(Search::IncludeInactive)) {
            component->Retire();
        }
    }
    std::vector<std::unique_ptr<SceneObject>> freed;
    for (SceneObject* object : objects) {
        object->ForEachInTree([](SceneObject& ending) {
            if (ending._watcher != nullptr) {
                ending._watcher->WhenEnding(ending);
            }
            ending.EndLife();
            for (const auto& component : ending._components) {
                component->EndLife();
            }
        });
        freed.push_back(object->Detach());
    }
}

void World::DestroyNow(Component& component)
{
    component.Retire();
    component.EndLife();
    std::erase_if(component.Object()._components,
                  [&component](const auto& owned) { return owned.get() == &component; });
}

} // namespace Engine
