/*
 * Holds the roots of scenes and the builders that fill them, and passes requests on to the World.
 * Loading and unloading are only queued here, and the queued work looks up its builder or scene
 * when it runs. Objects added to a scene before Wake start inactive, and Wake then brings them up
 * together.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Context.h"
#include "engine/scene/World.h"

#include <map>
#include <stdexcept>

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

SceneObject& Scene::AddObject(std::string name)
{
    SceneObject& object = Adopt(std::make_unique<SceneObject>(std::move(name)));
    // Inactive while the builder runs, active at once when added to a scene that is already awake.
    object._isActiveInHierarchy = _isAwake;
    return object;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> root)
{
    root->_scene = this;
    return _roots.Add(std::move(root));
}

void Scene::Wake()
{
    _isAwake = true;
    // Collected first and refreshed after the walk, because a callback may add a root and none may
    // join the list while it is walked.
    std::vector<Component*> woken;
    for (SceneObject& root : _roots) {
        root.CollectActivityChanges(woken);
    }
    SceneObject::RefreshAll(woken);
}

namespace Scenes {
namespace {

struct SceneBuilders {
    std::map<std::string, Builder, std::less<>> byName;
};

} // namespace

void Register(std::string name, Builder builder)
{
    Context::Get<SceneBuilders>().byName[std::move(name)] = std::move(builder);
}

bool IsRegistered(std::string_view name)
{
    return Context::Get<SceneBuilders>().byName.contains(name);
}

void Load(std::string name, LoadMode mode, std::function<void(Scene&)> whenLoaded)
{
    // Checked now, so that a wrong name throws at the call rather than at the end of the frame.
    if (!IsRegistered(name)) {
        throw std::invalid_argument("There is no scene \"" + name + "\"");
    }
    World::Get().ChangeScenesLater([name = std::move(name), mode, whenLoaded = std::move(whenLoaded)] {
        // The builder is looked up only now, so one registered again since the call is the one
        // that runs.
        Scene& scene = World::Get().LoadScene(name, mode, Context::Get<SceneBuilders>().byName.at(name));
        if (whenLoaded) {
            whenLoaded(scene);
        }
    });
}

void Unload(Scene& scene, std::function<void()> whenUnloaded)
{
    World::Get().ChangeScenesLater([leaving = Handle<Scene>(scene), whenUnloaded = std::move(whenUnloaded)] {
        // The scene may have gone in the meantime, for instance when it was unloaded twice; the
        // callback still runs.
        if (leaving) {
            World::Get().UnloadScene(*leaving);
        }
        if (whenUnloaded) {
            whenUnloaded();
        }
    });
}

Scene& Active()
{
    return World::Get().ActiveScene();
}

void SetActive(Scene& scene)
{
    World::Get().SetActiveScene(scene);
}

Scene* Find(std::string_view name)
{
    const auto& scenes = World::Get().LoadedScenes();
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    // With several scenes of one name, the first in the World's list is found.
    return found != scenes.end() ? found->get() : nullptr;
}

std::vector<SceneObject*> Roots()
{
    // Callers get a list of their own, so they can add or remove roots while walking it, though a
    // removed root's pointer stays in it.
    std::vector<SceneObject*> roots;
    const auto collect = [&roots](const Scene& scene) {
        for (SceneObject& root : scene.Roots()) {
            roots.push_back(&root);
        }
    };
    for (const auto& scene : World::Get().LoadedScenes()) {
        collect(*scene);
    }
    collect(World::Get().Survivors());
    return roots;
}

std::size_t ObjectCount()
{
    std::size_t count = 0;
    for (SceneObject* root : Roots()) {
        root->ForEachInTree([&count](const SceneObject&) { ++count; });
    }
    return count;
}

} // namespace Scenes
} // namespace Engine
