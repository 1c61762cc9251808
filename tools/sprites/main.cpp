// bake_sprites packed|backdrops LIST SHEET...
//
// Bakes sheets of art into an atlas: the list that engine/render/sprites/SpriteCatalogue.h describes and, beside it,
// either pages of packed sprites or an opaque page for each.

#include "engine/storage/Seal.h"
#include "sprites/Packer.h"
#include "sprites/Sheet.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <iostream>
#include <map>

namespace Bake {
namespace {

namespace fs = std::filesystem;

// How far the filtering of a shrunk sprite reaches, in pixels.
constexpr int FILTER_REACH = 2;

// Reads the sheets in parallel and returns their sprites sorted by name, so the order of the files
// on the command line doesn't affect the result. Two sprites with one name are an error, even when
// they come from different sheets.
std::vector<SheetSprite> ReadSheets(std::span<const std::string> files)
{
    std::vector<std::future<std::vector<SheetSprite>>> sheets;
    for (const std::string& file : files) {
        sheets.push_back(std::async(std::launch::async, ReadSheet, file));
    }
    std::vector<SheetSprite> sprites;
    for (auto& sheet : sheets) {
        // get() waits for its sheet and rethrows here whatever ReadSheet threw on its own thread.
        std::ranges::move(sheet.get(), std::back_inserter(sprites));
    }
    // adjacent_find sees only neighbours, so the sort has to come first.
    std::ranges::sort(sprites, {}, &SheetSprite::name);
    if (const auto twin = std::ranges::adjacent_find(sprites, {}, &SheetSprite::name); twin != sprites.end()) {
        throw std::runtime_error("two sprites are named " + twin->name);
    }
    return sprites;
}

// True when the part inside the border is clear. A 32x32 sprite with a border of 8 on each side is
// tested over the 16x16 area at 8, 8. Borders that meet or overlap leave no middle, and the sprite
// then counts as not hollow.
bool IsHollow(const SheetSprite& sprite)
{
    const auto [left, top, right, bottom] = sprite.border;
    const Area middle{static_cast<int>(left), static_cast<int>(top),
                      static_cast<int>(sprite.image.Width() - left - right),
                      static_cast<int>(sprite.image.Height() - top - bottom)};
    return middle.width > 0 && middle.height > 0 && sprite.image.IsClear(middle);
}

// The kept area is in the sprite's own pixels, while pageX and pageY say where its top left corner
// lies on the page. The full size is written as well, since trimming loses it.
std::string SpriteLine(const SheetSprite& sprite, Area kept, int pageX, int pageY)
{
    return fmt::format("sprite {} {} {} {} {} {} {:d} {} {} {} {} {} {}\n", sprite.name, sprite.image.Width(),
                       sprite.image.Height(), fmt::join(sprite.pivot, " "), fmt::join(sprite.border, " "),
                       sprite.pixelsPerUnit, IsHollow(sprite), kept.x, kept.y, kept.width, kept.height, pageX, pageY);
}

struct Page {
    Image image;
    std::string spriteLines;
};

using Pages = std::map<std::string, Page>;

// Empty for a page that takes no turns.
std::string FamilyOf(const std::string& pageName)
{
    const std::size_t hyphen = pageName.find('-');
    return hyphen != std::string::npos ? pageName.substr(0, hyphen) : "";
}

// The sprites, kept areas and cells match by index, so Pack must leave the cells in order while it
// fills in their positions. Each cell has a margin of FILTER_REACH on every side: a 20x10 area
// takes a 24x14 cell, and if that lands at 24, 0 the art starts at 26, 2.
Page PackPage(const std::vector<const SheetSprite*>& sprites)
{
    std::vector<Area> kept;
    std::vector<Area> cells;
    for (const SheetSprite* sprite : sprites) {
        const Area& area = kept.emplace_back(sprite->image.PaintedArea(FILTER_REACH));
        cells.push_back({0, 0, area.width + 2 * FILTER_REACH, area.height + 2 * FILTER_REACH});
    }
    const Area size = Pack(cells);

    Page page{Image(size.width, size.height)};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const int x = cells[i].x + FILTER_REACH;
        const int y = cells[i].y + FILTER_REACH;
        page.image.Paste(sprites[i]->image, kept[i], x, y, FILTER_REACH);
        page.spriteLines += SpriteLine(*sprites[i], kept[i], x, y);
    }
    return page;
}

// The grouped pointers refer to the caller's vector, which must stay unchanged until the pages are
// packed.
Pages PackPages(const std::vector<SheetSprite>& sprites)
{
    std::map<std::string, std::vector<const SheetSprite*>> byPage;
    for (const SheetSprite& sprite : sprites) {
        // Sprites that name no page share "main" with those that ask for it.
        byPage[sprite.page.empty() ? "main" : sprite.page].push_back(&sprite);
    }
    Pages pages;
    for (const auto& [name, members] : byPage) {
        pages[name] = PackPage(members);
    }
    return pages;
}

Pages BackdropPages(const std::vector<SheetSprite>& sprites)
{
    Pages pages;
    for (const SheetSprite& sprite : sprites) {
        const Page page{sprite.image, SpriteLine(sprite, {0, 0, sprite.image.Width(), sprite.image.Height()}, 0, 0)};
        // emplace refuses a name already taken, whether by another sprite's page or by a sprite
        // whose own name served as its page.
        if (!pages.emplace(sprite.page.empty() ? sprite.name : sprite.page, page).second) {
            throw std::runtime_error(sprite.name + ": a backdrop needs a page of its own");
        }
    }
    return pages;
}

// Gives the lines of the list.
std::string SavePages(const Pages& pages, const fs::path& list, std::string_view kind)
{
    std::string lines;
    for (const auto& [name, page] : pages) {
        const std::string family = FamilyOf(name);
        int width = 0;
        int height = 0;
        // Pages of one family get a common size, the largest width and height taken separately:
        // 512x256 and 256x512 both become 512x512. A page without a family is matched only with
        // itself.
        for (const auto& [otherName, other] : pages) {
            if (otherName == name || (!family.empty() && FamilyOf(otherName) == family)) {
                width = std::max(width, other.image.Width());
                height = std::max(height, other.image.Height());
            }
        }
        // The page's name goes into the extension, so atlas.txt and page "main" give
        // atlas.main.page.
        const fs::path file = fs::path(list).replace_extension(name + ".page");
        page.image.Extended(width, height).SaveAsPage(file);
        lines += fmt::format("{} {} {} {} {}\n", kind, file.filename().string(), width, height, family);
        lines += page.spriteLines;
    }
    return lines;
}

void BakeAtlas(std::string_view layout, const fs::path& list, std::span<const std::string> sheets)
{
    const std::vector<SheetSprite> sprites = ReadSheets(sheets);
    // A bare file name has an empty parent path, so the path is made absolute first.
    fs::create_directories(fs::absolute(list).parent_path());
    const std::string lines = layout == "packed" ? SavePages(PackPages(sprites), list, "page")
                                                 : SavePages(BackdropPages(sprites), list, "backdrop");
    // The list is written after its pages, ending in a seal computed over the lines before it. The
    // flush brings out write errors before the stream is tested.
    if (!(std::ofstream(list) << lines << Engine::Seal::Of(lines) << std::flush)) {
        throw std::runtime_error("cannot write it");
    }
}

} // namespace
} // namespace Bake

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // BakeAtlas takes any layout but "packed" as backdrops, so other words must be turned away
    // here.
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
