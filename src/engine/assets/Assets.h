// The asset loader: loads by key, on a later frame. A key that names nothing fails its load and throws nothing. What
// the catalogue marks remote is downloaded first (see `Downloads.h`). Whatever has been loaded stays loaded.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/LoadHandle.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"

namespace Engine {

class AudioClip;
class SpriteAtlas;

struct DataFile {
    // As an error should name it: "content/data/heroes.json".
    std::string name;
    std::string text;
};

namespace Assets {

using DataReader = std::function<std::unique_ptr<DataAsset>(const DataFile&)>;

// A data asset made by a function, or read from a file under `content/data/`, such as "heroes.json".
void RegisterData(std::string key, DataAsset::Builder builder);
void RegisterDataFile(std::string key, std::string fileName, DataReader read);

LoadHandle<Handle<DataAsset>> LoadData(std::string key);
LoadHandle<ObjectTemplate> LoadTemplate(std::string key);
// The key "sound/click" is the baked file `sound/click.ogg`.
LoadHandle<Handle<AudioClip>> LoadAudioClip(std::string key);
LoadHandle<const SpriteAtlas*> LoadAtlas(std::string key);

// An instance whose parent has been destroyed in the meantime is not made, and its load fails.
LoadHandle<Handle<SceneObject>> Instantiate(std::string key, SceneObject* parent = nullptr,
                                            Keep keep = Keep::LocalPlacement);
LoadHandle<Handle<SceneObject>> Instantiate(std::string key, Vector3 position, Quaternion rotation,
                                            SceneObject* parent = nullptr);
void ReleaseInstance(SceneObject& instance);

// The scene is awake when its load completes.
LoadHandle<Handle<Scene>> LoadScene(std::string key, LoadMode mode = LoadMode::Single);
LoadHandle<> UnloadScene(Scene& scene);

} // namespace Assets
} // namespace Engine
