#include "sprites/Packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace Bake {
namespace {

// Not a power of two, for which a software rasteriser would compile its shaders a second time.
constexpr int PAGE_WIDTH = 2560;
constexpr int MAX_PAGE_HEIGHT = 4096;

} // namespace

Area Pack(std::span<Area> areas)
{
    std::vector<stbrp_rect> rects;
    for (const Area& area : areas) {
        rects.push_back({.w = area.width, .h = area.height});
    }
    std::vector<stbrp_node> nodes(PAGE_WIDTH);
    stbrp_context context;
    stbrp_init_target(&context, PAGE_WIDTH, MAX_PAGE_HEIGHT, nodes.data(), PAGE_WIDTH);
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 0) {
        throw std::runtime_error("the sprites do not fit on one page; shrink some, or start another atlas");
    }

    Area page{.width = PAGE_WIDTH};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        areas[i].x = rects[i].x;
        areas[i].y = rects[i].y;
        page.height = std::max(page.height, rects[i].y + rects[i].h);
    }
    return page;
}

} // namespace Bake
