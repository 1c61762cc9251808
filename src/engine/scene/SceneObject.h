// A node of the scene: a name, a placement, components and children. Its parent, or else its scene, owns it.
#pragma once

#include "engine/math/Affine.h"
#include "engine/scene/ChildList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

// What an object keeps when it moves under another parent.
enum class Keep { WorldPlacement, LocalPlacement };

enum class Search { ActiveOnly, IncludeInactive };

class SceneObject;

// Hears of every change of an object's own active flag, and of the object's end. It must outlive what it watches, or
// let go of it first.
class ObjectWatcher {
public:
    virtual void WhenActiveSelfChanged(SceneObject& object) = 0;
    virtual void WhenEnding(SceneObject& object) = 0;

protected:
    ObjectWatcher() = default;
    ~ObjectWatcher() = default;
    ObjectWatcher(const ObjectWatcher&) = default;
    ObjectWatcher& operator=(const ObjectWatcher&) = default;
};

class SceneObject final : public Tracked {
public:
    // Objects come from `Create`, `AddChild`, `Scene::AddObject` or a template.
    explicit SceneObject(std::string name);

    // A new object at the root of the active scene.
    static SceneObject& Create(std::string name);
    // A new last child, on this object's layer.
    SceneObject& AddChild(std::string name);
    // Takes effect at the end of the frame, for the object and everything under it.
    void Destroy();
    // Moves the object, with the root above it, out of its scene, so that it outlives scene changes.
    void SurviveSceneChanges();

    const std::string& Name() const { return _name; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer RenderLayer() const { return _layer; }
    void SetRenderLayer(Layer layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    // The watcher hears of the change before any component does.
    void SetActive(bool active);
    // An object has one watcher at most; null lets go.
    void SetWatcher(ObjectWatcher* watcher) { _watcher = watcher; }

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    const ChildList& Children() const { return _children; }
    int ChildCount() const { return _children.Count(); }
    SceneObject& Child(int index) const { return _children.At(index); }
    // The first descendant of that name, depth first.
    SceneObject* FindDescendant(std::string_view name) const;
    // Whether this is `ancestor` or lies under it.
    bool IsWithin(const SceneObject& ancestor) const;

    // With no parent the object goes to the root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Visits this object and its descendants, parents first.
    void ForEachInTree(const std::function<void(SceneObject&)>& visit, Search search = Search::IncludeInactive);

    // Placement

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    const Affine& LocalToWorld() const;
    Vector3 Position() const { return LocalToWorld().origin; }
    Quaternion Rotation() const;
    // The product of the local scales from the root down.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    // Components

    // On an active object the component's callbacks run inside this call; in a builder they wait for its end.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The first component that is a T, which may be an interface.
    template <class T>
    T* Find() const
    {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Throws when there is none.
    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (found == nullptr) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Find<T>();
        return found != nullptr ? *found : Add<T>();
    }

    // On this object or the nearest one above it.
    template <class T>
    T* FindInParents() const
    {
        T* found = Find<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->FindInParents<T>();
    }

    // On this object and under it, in hierarchy order.
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly)
    {
        std::vector<T*> all;
        const auto collect = [&all](const SceneObject& object) {
            for (const auto& component : object._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) {
                    all.push_back(found);
                }
            }
        };
        ForEachInTree(collect, search);
        return all;
    }

    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly)
    {
        const std::vector<T*> all = FindAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class ChildList;
    friend class ObjectTemplate;
    friend class Scene;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    ChildList& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void InvalidatePlacement();

    // Brings the whole subtree in line with its active flags: all the flags first, then all the callbacks.
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    static void RefreshAll(const std::vector<Component*>& changed);

    // What moving an object reads and writes comes first, and close together: a busy frame moves thousands of them.
    SceneObject* _parent = nullptr;
    Vector3 _localPosition{0};
    Vector3 _localScale{1};
    mutable bool _isPlacementStale = true;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDormant = false; // while it is being built or destroyed
    Quaternion _localRotation;
    ChildList _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable Affine _localToWorld;

    std::size_t _place = 0;  // in the list of its siblings
    Scene* _scene = nullptr; // of a root only
    ObjectWatcher* _watcher = nullptr;
    Layer _layer = Layer::Default;
    std::string _name;
    std::string _tag;
};

} // namespace Engine
