// Scenes: named sets of root objects, each made by a builder that is registered under the scene's name.
#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _name; }
    const ChildList& Roots() const { return _roots; }
    SceneObject& AddObject(std::string name);

    // False while its builder runs: nothing in it is active until all of it stands.
    bool IsAwake() const { return _isAwake; }

private:
    friend class SceneObject;
    friend class World;

    SceneObject& Adopt(std::unique_ptr<SceneObject> root);
    void Wake();

    std::string _name;
    ChildList _roots;
    bool _isAwake = false;
};

enum class LoadMode { Single, Additive };

namespace Scenes {

using Builder = std::function<void(Scene&)>;

void Register(std::string name, Builder builder);
bool IsRegistered(std::string_view name);

// Both take effect at the end of the frame. A single scene replaces all the others and becomes the active one.
void Load(std::string name, LoadMode mode = LoadMode::Single, std::function<void(Scene&)> whenLoaded = {});
void Unload(Scene& scene, std::function<void()> whenUnloaded = {});

// Where new objects without a parent go.
Scene& Active();
void SetActive(Scene& scene);
Scene* Find(std::string_view name);

// The root objects of every loaded scene, then those that survive scene changes.
std::vector<SceneObject*> Roots();
std::size_t ObjectCount();

template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly)
{
    std::vector<T*> all;
    for (SceneObject* root : Roots()) {
        if (search == Search::IncludeInactive || root->IsActiveSelf()) {
            const std::vector<T*> found = root->FindAllInChildren<T>(search);
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}

template <class T>
T* FindComponent(Search search = Search::ActiveOnly)
{
    const std::vector<T*> all = FindComponents<T>(search);
    return all.empty() ? nullptr : all.front();
}

} // namespace Scenes
} // namespace Engine
