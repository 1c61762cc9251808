// The textures that are in the graphics device's memory. Atlases and fonts stay once they are there; backdrops, each
// as large as half an atlas, make way for one another. The device owns it.
#pragma once

#include "engine/render/drawing/Batch.h"
#include "engine/render/gl/GlObject.h"

#include <map>
#include <span>

namespace Engine {

class TextureCache final {
public:
    // Call before drawing the batches: when they need a new backdrop, it drops those that they do not need.
    void MakeRoomFor(std::span<const Batch> batches);
    // Uploads it first when it is not there. Throws when its file is damaged.
    void Bind(const Texture& texture);

    bool Holds(const Texture& texture) const { return _textures.contains(&texture); }
    std::size_t Bytes() const;

private:
    std::map<const Texture*, GlObject> _textures;
};

} // namespace Engine
