// The textures that are in the graphics device's memory. Nothing is ever freed, since fresh memory costs several times
// as much as filling it; but pages of one family take turns in the same memory. The device owns it.
#pragma once

#include "engine/render/drawing/Batch.h"
#include "engine/render/gl/GlObject.h"

#include <map>
#include <span>

namespace Engine {

class TextureCache final {
public:
    // Uploads it first when it is not there, never over a texture that the picture needs. Throws when its file is
    // damaged.
    void Bind(const Texture& texture, std::span<const Batch> picture = {});

    bool HasMemoryFor(const Texture& texture) const;
    std::size_t Bytes() const;

private:
    void TakeOverIdleMemory(const Texture& texture, std::span<const Batch> picture);

    std::map<const Texture*, GlObject> _textures;
};

} // namespace Engine
