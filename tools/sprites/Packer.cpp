#include "sprites/Packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace Bake {
namespace {

// No width is a power of two, for which a software rasteriser would compile its shaders a second time.
constexpr int LEAST_PAGE_WIDTH = 520;
constexpr int PAGE_WIDTH_STEP = 16;
constexpr int MAX_PAGE_SIZE = 4096;

std::optional<Area> PackAtWidth(std::span<Area> areas, int width)
{
    std::vector<stbrp_rect> rects;
    for (const Area& area : areas) {
        rects.push_back({.w = area.width, .h = area.height});
    }
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, MAX_PAGE_SIZE, nodes.data(), width);
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 0) {
        return std::nullopt;
    }

    Area page{.width = width};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        areas[i].x = rects[i].x;
        areas[i].y = rects[i].y;
        page.height = std::max(page.height, rects[i].y + rects[i].h);
    }
    return page;
}

} // namespace

// How much of a page is wasted varies by a tenth and more with its width, so they are all tried.
Area Pack(std::span<Area> areas)
{
    std::optional<Area> best;
    for (int width = LEAST_PAGE_WIDTH; width <= MAX_PAGE_SIZE; width += PAGE_WIDTH_STEP) {
        const std::optional<Area> page = PackAtWidth(areas, width);
        if (page && (!best || page->width * page->height < best->width * best->height)) {
            best = page;
        }
    }
    if (!best) {
        throw std::runtime_error("the sprites do not fit on one page; shrink some, or give some a data-page");
    }
    return PackAtWidth(areas, best->width).value();
}

} // namespace Bake
