// A reference to an object template whose root carries a T. Its loads yield the template or the instance as that T.
#pragma once

#include "foundation/assets/AssetReference.h"

#include <stdexcept>

namespace Games::Scripts {

template <class T>
class ComponentReference final : public AssetReference {
public:
    using AssetReference::AssetReference;

    // A template that carries no T loads successfully, as an empty one.
    LoadHandle<Template<T>> LoadAssetAsync() const
    {
        return Assets::LoadTemplate(Key()).Then([](const LoadHandle<ObjectTemplate>& load) {
            const ObjectTemplate loaded = ResultOf(load);
            return ValidateAsset(loaded) ? Template<T>(loaded) : Template<T>();
        });
    }

    LoadHandle<Handle<T>> InstantiateAsync(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const
    {
        return Assets::Instantiate(Key(), position, rotation, parent).Then(ComponentOf);
    }

    LoadHandle<Handle<T>> InstantiateAsync(SceneObject* parent = nullptr, bool instantiateInWorldSpace = false) const
    {
        const Keep keep = instantiateInWorldSpace ? Keep::WorldPlacement : Keep::LocalPlacement;
        return Assets::Instantiate(Key(), parent, keep).Then(ComponentOf);
    }

    static void ReleaseInstance(LoadHandle<Handle<T>>& operation)
    {
        if (const Handle<T> component = operation.Result()) {
            Assets::ReleaseInstance(component->Object());
        }
        operation.Release();
    }

    static bool ValidateAsset(const ObjectTemplate& asset)
    {
        if (!asset || !ObjectTemplate::IsRegistered(asset.Name())) {
            return false;
        }
        // Only building a template tells what it carries. In a scene that never wakes, no callback runs.
        Scene workbench("Workbench");
        return asset.Instantiate(&workbench.AddObject("Stand")).template Find<T>() != nullptr;
    }

    // A path does not tell what an asset carries.
    static bool ValidateAsset(std::string_view /*path*/) { return false; }

private:
    template <class Result>
    static Result ResultOf(const LoadHandle<Result>& load)
    {
        if (!load.Result()) {
            Log::Error(load.Error());
            throw std::runtime_error("Opera Result Null");
        }
        return load.Result();
    }

    static Handle<T> ComponentOf(const LoadHandle<Handle<SceneObject>>& load)
    {
        return ResultOf(load)->template Find<T>();
    }
};

} // namespace Games::Scripts
