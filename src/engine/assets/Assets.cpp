/*
 * Turns string keys into loaded objects, each through a routine that brings in remote bundles
 * first and then settles a promise. Loads by key go through Load, which pairs IELoad with a
 * function that makes the result; scenes have routines of their own because they have to wait for
 * a change of scene. Registered data and loaded clips sit in one Library in the context. A lookup
 * that throws does so inside Settle, where the exception becomes the handle's error.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Downloads.h"
#include "engine/assets/StartLoad.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/Files.h"

#include <map>
#include <stdexcept>

namespace Engine::Assets {
namespace {

struct Library {
    std::map<std::string, LazyDataAsset> data;
    // A map leaves its elements in place when others are added, so handles to a clip stay good as
    // more are loaded.
    std::map<std::string, AudioClip> clips;
};

// A failed download does not end the load: the game may ship an older copy.
Routine IEFetch(std::string key)
{
    if (!Downloads::NeedsDownload(key)) {
        // With nothing to fetch it still gives up a frame, because a load must not complete in the
        // frame that started it.
        co_await NextFrame();
        co_return;
    }
    const LoadHandle<> download = Downloads::DownloadDependencies(key);
    co_await download;
    if (!download.HasSucceeded()) {
        Log::Warning("[Assets] " + download.Error());
    }
}

// The arguments are taken by value since the routine outlives the call that started it. The
// function runs only after the fetch, so a file that it locates can be the copy just downloaded.
Routine IELoad(LoadPromise promise, std::string key, std::function<std::any(const std::string&)> make)
{
    co_await IEFetch(key);
    promise.Settle([&] { return make(key); });
}

// The handle's result type is whatever the function returns, and Result casts the stored value
// back to exactly that type. This is why the functions below spell out a return type such as
// Handle<AudioClip> where they would otherwise yield a reference or a pointer.
template <class Make>
auto Load(std::string key, Make make)
{
    return StartLoad<std::invoke_result_t<Make, const std::string&>>(IELoad, std::move(key), std::move(make));
}

ObjectTemplate FindTemplate(const std::string& key)
{
    if (!ObjectTemplate::IsRegistered(key)) {
        throw std::invalid_argument("There is no object template \"" + key + "\"");
    }
    return ObjectTemplate(key);
}

template <class Place>
LoadHandle<Handle<SceneObject>> LoadInstance(std::string key, SceneObject* parent, Place place)
{
    // The raw parent pointer inside `place` may dangle by the time the load gets there, so its
    // life is watched separately and tested before `place` runs. Without a parent the lifeline is
    // a default one, which never ends.
    const Lifeline parentLife = parent != nullptr ? parent->Life() : Lifeline();
    return Load(std::move(key), [parentLife, place](const std::string& name) -> Handle<SceneObject> {
        if (parentLife.HasEnded()) {
            throw std::runtime_error("The parent for \"" + name + "\" has been destroyed");
        }
        return place(FindTemplate(name));
    });
}

// Scenes change at the end of a frame, so the outcome is known in the next.
Routine IELoadScene(LoadPromise promise, std::string key, LoadMode mode)
{
    co_await IEFetch(key);
    if (!Scenes::IsRegistered(key)) {
        promise.Fail("There is no scene \"" + key + "\"");
        co_return;
    }
    // Shared with the callback, which fills it in when the scene is built. If it is still empty a
    // frame later, the load fails.
    const auto loaded = std::make_shared<Handle<Scene>>();
    Scenes::Load(key, mode, [loaded](Scene& scene) { *loaded = scene; });
    co_await NextFrame();
    if (*loaded) {
        promise.Settle([&loaded] { return *loaded; });
    } else {
        promise.Fail("The scene \"" + key + "\" could not be built");
    }
}

Routine IEUnloadScene(LoadPromise promise, Handle<Scene> scene)
{
    Scenes::Unload(*scene);
    // The handle turns empty when the scene is gone, so the load completes then and not when the
    // unload is merely requested.
    co_await Until([scene] { return !scene; });
    promise.Settle([] { return std::monostate(); });
}

} // namespace

void RegisterData(std::string key, DataAsset::Builder builder)
{
    // Registering a key again replaces its entry, and an asset already made from the old one is
    // destroyed with it.
    Context::Get<Library>().data.insert_or_assign(std::move(key), LazyDataAsset(std::move(builder)));
}

void RegisterDataFile(std::string key, std::string fileName, DataReader read)
{
    // For "heroes.json" the file is located as "data/heroes.json" and named
    // "content/data/heroes.json" in errors. Reading waits until the first load, so a copy
    // downloaded before then is used.
    RegisterData(std::move(key), [name = "data/" + std::move(fileName), read = std::move(read)] {
        return read({"content/" + name, Files::Read(Downloads::Locate(name))});
    });
}

LoadHandle<Handle<DataAsset>> LoadData(std::string key)
{
    return Load(std::move(key), [](const std::string& name) -> Handle<DataAsset> {
        auto& data = Context::Get<Library>().data;
        const auto found = data.find(name);
        if (found == data.end()) {
            throw std::invalid_argument("There is no data asset \"" + name + "\"");
        }
        return found->second.Get();
    });
}

LoadHandle<ObjectTemplate> LoadTemplate(std::string key)
{
    return Load(std::move(key), FindTemplate);
}

LoadHandle<Handle<AudioClip>> LoadAudioClip(std::string key)
{
    return Load(std::move(key), [](const std::string& name) -> Handle<AudioClip> {
        // A clip is built only for a new key. If its constructor throws, nothing is inserted and a
        // later load tries again.
        return Context::Get<Library>().clips.try_emplace(name, name, Downloads::Locate(name + ".ogg")).first->second;
    });
}

LoadHandle<const SpriteAtlas*> LoadAtlas(std::string key)
{
    return Load(std::move(key), [](const std::string& name) {
        const SpriteAtlas* atlas = SpriteAtlas::Find(name);
        if (atlas == nullptr) {
            throw std::invalid_argument("There is no sprite atlas \"" + name + "\"");
        }
        return atlas;
    });
}

LoadHandle<Handle<SceneObject>> Instantiate(std::string key, SceneObject* parent, Keep keep)
{
    return LoadInstance(std::move(key), parent,
                        [=](const ObjectTemplate& source) { return &source.Instantiate(parent, keep); });
}

LoadHandle<Handle<SceneObject>> Instantiate(std::string key, Vector3 position, Quaternion rotation, SceneObject* parent)
{
    return LoadInstance(std::move(key), parent,
                        [=](const ObjectTemplate& source) { return &source.Instantiate(position, rotation, parent); });
}

void ReleaseInstance(SceneObject& instance)
{
    instance.Destroy();
}

LoadHandle<Handle<Scene>> LoadScene(std::string key, LoadMode mode)
{
    return StartLoad<Handle<Scene>>(IELoadScene, std::move(key), mode);
}

LoadHandle<> UnloadScene(Scene& scene)
{
    return StartLoad<std::monostate>(IEUnloadScene, Handle<Scene>(scene));
}

} // namespace Engine::Assets
