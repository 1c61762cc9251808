// Loads by reference with a callback, and remembers the templates that it has loaded. The context owns it.
#pragma once

#include "foundation/assets/ComponentReference.h"
#include "foundation/singletons/Singleton.h"

#include <map>

namespace Games::Scripts {

// A failed load calls back with an empty result and is not remembered.
class AddressableManager final : public Singleton<AddressableManager> {
public:
    // `co_await` gives the asset, or throws the load's error.
    template <class T>
    class AssetWait final : public Wait {
    public:
        explicit AssetWait(LoadHandle<T> load) : _load(std::move(load)) {}

        // A failed load is done too, so the routine resumes and meets the error in await_resume.
        Verdict Check() override { return _load.IsDone() ? Verdict::Resume : Verdict::KeepWaiting; }

        T await_resume() const
        {
            if (!_load.HasSucceeded()) {
                throw std::runtime_error(_load.Error());
            }
            return _load.Result();
        }

    private:
        LoadHandle<T> _load;
    };

    template <class Reference>
    auto LoadAsset(const Reference& reference) const
    {
        // The asset type is deduced from the handle: a DataReference gives a wait whose result is
        // a handle to a DataAsset.
        return AssetWait(reference.LoadAssetAsync());
    }

    template <class Reference, class Callback>
    void LoadAssetAsync(const Reference& reference, Callback onComplete) const
    {
        reference.LoadAssetAsync().OnCompleted([onComplete](const auto& load) { onComplete(load.Result()); });
    }

    void LoadGameObjectAndCache(const AssetReference& reference, const std::function<void(ObjectTemplate)>& onComplete)
    {
        // Capturing by reference is enough, as LoadAndCache calls this before it returns and does
        // not keep it.
        const auto load = [&reference] { return Assets::LoadTemplate(reference.Key()); };
        LoadAndCache(_cacheLoadedGameObjects, reference, load, onComplete);
    }

    template <class T, class Callback>
    void LoadComponentAndCache(const ComponentReference<T>& reference, Callback onComplete)
    {
        const auto load = [&reference] { return reference.LoadAssetAsync(); };
        // The cache holds plain object templates; the component type is put on only at delivery,
        // for cached and fresh results alike.
        const auto deliver = [onComplete](ObjectTemplate loaded) { onComplete(Template<T>(loaded)); };
        LoadAndCache(_cacheLoadedComponents, reference, load, deliver);
    }

private:
    using Cache = std::map<AssetReference, ObjectTemplate>;

    template <class Load, class Callback>
    static void LoadAndCache(Cache& cache, const AssetReference& reference, Load load, Callback onComplete)
    {
        // A cached template is delivered before this returns, so the callback must be ready to run
        // inside the call.
        if (const auto cached = cache.find(reference); cached != cache.end()) {
            onComplete(cached->second);
            return;
        }
        // The reference is copied because the caller's may be gone when the load ends. The cache
        // is held by reference, so the manager must outlive the load.
        load().OnCompleted([&cache, reference, onComplete](const auto& done) {
            if (done.Result()) {
                // Two requests made before the first load ends both ask for a load; emplace keeps
                // the first result, and each callback gets its own.
                cache.emplace(reference, done.Result());
            }
            onComplete(done.Result());
        });
    }

    Cache _cacheLoadedComponents;
    Cache _cacheLoadedGameObjects;
};

} // namespace Games::Scripts
