// All the baked sprites, read on first use from atlases/<atlas>.sprites. The context owns it.
//
// A line of such a list gives a page, or a sprite on the page given last. Pixels count from the upper left.
//   page|backdrop FILE WIDTH HEIGHT [FAMILY]
//   sprite NAME WIDTH HEIGHT PIVOT-X -Y BORDER-LEFT -TOP -RIGHT -BOTTOM PPU HOLLOW KEPT-X -Y -WIDTH -HEIGHT PAGE-X -Y
// The seal of engine/storage/Seal.h follows the last line.
#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/render/sprites/SpriteRecord.h"
#include "engine/render/sprites/Texture.h"

#include <deque>
#include <iosfwd>
#include <map>

namespace Engine {

class SpriteCatalogue final {
public:
    // Throws, with a message for the player, when the lists are missing or damaged.
    SpriteCatalogue();
    static const SpriteCatalogue& Get();

    const SpriteRecord* Find(std::string_view key) const;
    const std::deque<SpriteAtlas>& Atlases() const { return _atlases; }
    const std::deque<Texture>& Pages() const { return _pages; }

private:
    void ReadList(const std::filesystem::path& file);
    bool ReadPage(std::istream& line, Texture::Kind kind, const std::filesystem::path& folder);
    bool ReadSprite(std::istream& line);

    std::deque<SpriteAtlas> _atlases;
    std::deque<Texture> _pages;
    std::map<std::string, SpriteRecord, std::less<>> _sprites;
};

} // namespace Engine
