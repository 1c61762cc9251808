#include "engine/render/sprites/SpriteAlpha.h"

#include "engine/core/Context.h"
#include "engine/render/sprites/PageFile.h"
#include "engine/render/sprites/SpriteRecord.h"
#include "engine/render/sprites/Texture.h"

#include <map>

namespace Engine {
namespace {

using Alphas = std::vector<std::uint8_t>;

struct PageAlphas {
    std::map<const Texture*, Alphas> byPage;
};

Alphas ReadAlphas(const Texture& page)
{
    PageFile file(page.file);
    Alphas alphas;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(page.width));
    alphas.reserve(row.size() * static_cast<std::size_t>(page.height));
    for (int y = 0; y < page.height; ++y) {
        file.ReadRow(row);
        for (const std::uint32_t texel : row) {
            alphas.push_back(static_cast<std::uint8_t>(texel >> 24U));
        }
    }
    return alphas;
}

} // namespace

float SpriteAlphaAt(Sprite sprite, Vector2 uv)
{
    const SpriteRecord& record = sprite.Record();
    if (!sprite || !record.kept.Contains(uv)) {
        return 0;
    }
    const Texture& page = *record.page;
    Alphas& alphas = Context::Get<PageAlphas>().byPage[&page];
    if (alphas.empty()) {
        alphas = ReadAlphas(page);
    }
    const Vector2 texel = (record.pageOrigin + uv * record.pageScale) * Vector2(page.width, page.height);
    const int x = std::clamp(FloorToInt(texel.x), 0, page.width - 1);
    const int y = std::clamp(FloorToInt(texel.y), 0, page.height - 1);
    return static_cast<float>(alphas[static_cast<std::size_t>(y * page.width + x)]) / 255;
}

} // namespace Engine
