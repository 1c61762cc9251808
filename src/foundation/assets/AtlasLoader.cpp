#include "foundation/assets/AtlasLoader.h"

#include "engine/assets/Assets.h"

#include <functional>

namespace Games::Scripts {

// The callbacks wait on the load rather than here: the engine asks only once, so they must run even when the scene
// that held the loader has gone by then.
void CacheAtlasRequestOperation::RequestAtlas(const std::string& tag, SpriteAtlas::Answer callback)
{
    if (!_cacheLoadAtlas.IsValid()) {
        _cacheLoadAtlas = Assets::LoadAtlas(tag);
    }
    _cacheLoadAtlas.OnCompleted(std::bind_front(LoadSpriteAtlasComplete, std::move(callback)));
}

void CacheAtlasRequestOperation::LoadSpriteAtlasComplete(const SpriteAtlas::Answer& callback, const AtlasLoad& load)
{
    callback(load.Result());
}

void AtlasLoader::RequestAtlas(const std::string& atlasName, SpriteAtlas::Answer callback)
{
    _atlas[atlasName].RequestAtlas(atlasName, std::move(callback));
}

void AtlasLoader::WhenEnabled()
{
    SpriteAtlas::OnRequest.AddListener(this, &AtlasLoader::RequestAtlas);
}

void AtlasLoader::WhenDisabled()
{
    SpriteAtlas::OnRequest.RemoveListener(this, &AtlasLoader::RequestAtlas);
}

} // namespace Games::Scripts
