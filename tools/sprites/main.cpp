// bake_sprites packed|backdrops LIST SHEET...
//
// Bakes sheets of art into an atlas: the list that engine/render/sprites/SpriteCatalogue.h describes and, beside it,
// either one page with all the sprites or an opaque page for each.

#include "sprites/Packer.h"
#include "sprites/Sheet.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <iostream>

namespace Bake {
namespace {

namespace fs = std::filesystem;

// How far the filtering of a shrunk sprite reaches, in pixels.
constexpr int FILTER_REACH = 2;

std::vector<SheetSprite> ReadSheets(std::span<const std::string> files)
{
    std::vector<std::future<std::vector<SheetSprite>>> sheets;
    for (const std::string& file : files) {
        sheets.push_back(std::async(std::launch::async, ReadSheet, file));
    }
    std::vector<SheetSprite> sprites;
    for (auto& sheet : sheets) {
        std::ranges::move(sheet.get(), std::back_inserter(sprites));
    }
    std::ranges::sort(sprites, {}, &SheetSprite::name);
    if (const auto twin = std::ranges::adjacent_find(sprites, {}, &SheetSprite::name); twin != sprites.end()) {
        throw std::runtime_error("two sprites are named " + twin->name);
    }
    return sprites;
}

bool IsHollow(const SheetSprite& sprite)
{
    const auto [left, top, right, bottom] = sprite.border;
    const Area middle{static_cast<int>(left), static_cast<int>(top),
                      static_cast<int>(sprite.image.Width() - left - right),
                      static_cast<int>(sprite.image.Height() - top - bottom)};
    return middle.width > 0 && middle.height > 0 && sprite.image.IsClear(middle);
}

std::string SpriteLine(const SheetSprite& sprite, Area kept, int pageX, int pageY)
{
    return fmt::format("sprite {} {} {} {} {} {} {:d} {} {} {} {} {} {}\n", sprite.name, sprite.image.Width(),
                       sprite.image.Height(), fmt::join(sprite.pivot, " "), fmt::join(sprite.border, " "),
                       sprite.pixelsPerUnit, IsHollow(sprite), kept.x, kept.y, kept.width, kept.height, pageX, pageY);
}

std::string SavePage(const Image& page, const fs::path& file, std::string_view kind)
{
    page.SaveAsPage(file);
    return fmt::format("{} {} {} {}\n", kind, file.filename().string(), page.Width(), page.Height());
}

std::string BakePacked(const std::vector<SheetSprite>& sprites, fs::path list)
{
    std::vector<Area> kept;
    std::vector<Area> cells;
    for (const SheetSprite& sprite : sprites) {
        const Area& area = kept.emplace_back(sprite.image.PaintedArea(FILTER_REACH));
        cells.push_back({0, 0, area.width + 2 * FILTER_REACH, area.height + 2 * FILTER_REACH});
    }
    const Area size = Pack(cells);

    Image page(size.width, size.height);
    std::string lines;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const int x = cells[i].x + FILTER_REACH;
        const int y = cells[i].y + FILTER_REACH;
        page.Paste(sprites[i].image, kept[i], x, y, FILTER_REACH);
        lines += SpriteLine(sprites[i], kept[i], x, y);
    }
    return SavePage(page, list.replace_extension(".page"), "page") + lines;
}

std::string BakeBackdrops(const std::vector<SheetSprite>& sprites, const fs::path& list)
{
    std::string lines;
    for (const SheetSprite& sprite : sprites) {
        lines += SavePage(sprite.image, fs::path(list).replace_extension(sprite.name + ".page"), "backdrop");
        lines += SpriteLine(sprite, {0, 0, sprite.image.Width(), sprite.image.Height()}, 0, 0);
    }
    return lines;
}

void BakeAtlas(std::string_view layout, const fs::path& list, std::span<const std::string> sheets)
{
    const std::vector<SheetSprite> sprites = ReadSheets(sheets);
    fs::create_directories(fs::absolute(list).parent_path());
    const std::string lines = layout == "packed" ? BakePacked(sprites, list) : BakeBackdrops(sprites, list);
    if (!(std::ofstream(list) << lines << std::flush)) {
        throw std::runtime_error("cannot write it");
    }
}

} // namespace
} // namespace Bake

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3 || (arguments[0] != "packed" && arguments[0] != "backdrops")) {
        std::cerr << "usage: bake_sprites packed|backdrops LIST SHEET...\n";
        return 2;
    }
    try {
        Bake::BakeAtlas(arguments[0], arguments[1], std::span(arguments).subspan(2));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
