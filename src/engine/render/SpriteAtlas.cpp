/*
 * Finds baked atlases by name and binds each on demand. Bind makes its request once and afterwards
 * reports what the answer left behind, so a caller can simply ask again later.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/sprites/SpriteCatalogue.h"

#include <utility>

namespace Engine {

const SpriteAtlas* SpriteAtlas::Find(std::string_view name)
{
    const auto& atlases = SpriteCatalogue::Get().Atlases();
    const auto found = std::ranges::find(atlases, name, &SpriteAtlas::Name);
    return found != atlases.end() ? &*found : nullptr;
}

std::vector<std::string> SpriteAtlas::Names()
{
    std::vector<std::string> names;
    for (const SpriteAtlas& atlas : SpriteCatalogue::Get().Atlases()) {
        names.push_back(atlas.Name());
    }
    return names;
}

bool SpriteAtlas::Bind()
{
    if (!std::exchange(_isRequested, true)) {
        // Decided before the dispatch, since without listeners no answer would come.
        _isBound = OnRequest.ListenerCount() == 0;
        // An answer can bind the atlas but not unbind it; null or another atlas changes nothing.
        // The answer may come later and holds a plain pointer, so the atlas must stay where it is
        // until then.
        OnRequest.Dispatch(_name, [this](const SpriteAtlas* loaded) { _isBound = _isBound || loaded == this; });
    }
    return _isBound;
}

} // namespace Engine
