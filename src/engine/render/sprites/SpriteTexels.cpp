/*
 * Cuts the kept part of a sprite out of its page and undoes the premultiplied alpha. Packed rows
 * differ in length, so those above the sprite have to be unpacked too, and are dropped.
 */
#include "engine/render/sprites/SpriteTexels.h"

#include "engine/render/sprites/PageFile.h"
#include "engine/render/sprites/SpriteRecord.h"
#include "engine/render/sprites/Texture.h"

#include <bit>

namespace Engine {

SpriteTexels ReadTexels(const Sprite& sprite)
{
    const SpriteRecord& record = sprite.Record();
    const Texture& page = *record.page;
    const auto onPage = [&](float u, float v) {
        const Vector2 uv = record.pageOrigin + Vector2(u, v) * record.pageScale;
        // Rounded, as the float sums may land just beside a whole texel.
        return glm::ivec2(RoundToInt(Clamp01(uv.x) * static_cast<float>(page.width)),
                          RoundToInt(Clamp01(uv.y) * static_cast<float>(page.height)));
    };
    const glm::ivec2 from = onPage(record.kept.min.x, record.kept.max.y);
    const glm::ivec2 to = onPage(record.kept.max.x, record.kept.min.y);

    SpriteTexels texels{to.x - from.x, to.y - from.y};
    PageFile file(page.file);
    std::vector<std::uint32_t> row(page.width);
    for (int y = 0; y < to.y; ++y) {
        file.ReadRow(row);
        for (int x = from.x; y >= from.y && x < to.x; ++x) {
            const auto [red, green, blue, alpha] = std::bit_cast<PackedColor>(row[x]);
            const Color color = Color::FromBytes(red, green, blue, alpha);
            // Red 51 at alpha 102 is 0.2 / 0.4 and becomes 0.5. A clear texel is left as it is,
            // since its alpha of 0 cannot be divided by.
            texels.colors.push_back(Pack(alpha > 0 ? (color * (1 / color.a)).WithAlpha(color.a) : color));
        }
    }
    return texels;
}

} // namespace Engine
