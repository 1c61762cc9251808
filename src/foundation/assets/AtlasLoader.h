// Answers the engine's requests for sprite atlases while it is enabled, loading each atlas once. Its scene owns it.
#pragma once

#include "engine/assets/LoadHandle.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/singletons/MonoSingleton.h"

#include <map>

namespace Games::Scripts {

// The one load of an atlas, which answers every request for it in their order.
class CacheAtlasRequestOperation final {
public:
    void RequestAtlas(const std::string& tag, SpriteAtlas::Answer callback);

private:
    using AtlasLoad = LoadHandle<const SpriteAtlas*>;

    static void LoadSpriteAtlasComplete(const SpriteAtlas::Answer& callback, const AtlasLoad& load);

    AtlasLoad _cacheLoadAtlas;
};

class AtlasLoader final : public MonoSingleton<AtlasLoader> {
public:
    // The callback gets null when the atlas cannot be loaded.
    void RequestAtlas(const std::string& atlasName, SpriteAtlas::Answer callback);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::map<std::string, CacheAtlasRequestOperation> _atlas;
};

} // namespace Games::Scripts
