/*
 * Finds the atlas lists in the content folder and reads them into atlases, pages and sprites that
 * point at both. It all happens in the constructor, where one bad line or missing page throws, so
 * nobody sees a catalogue that is half read. The order of lines matters, because a sprite belongs
 * to the atlas and page added last.
 */
#include "engine/render/sprites/SpriteCatalogue.h"

#include "engine/application/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Seal.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

namespace Engine {
namespace {

constexpr int MAX_PAGE_SIZE = 4096;

std::istream& operator>>(std::istream& stream, Vector2& vector)
{
    return stream >> vector.x >> vector.y;
}

} // namespace

SpriteCatalogue::SpriteCatalogue()
{
    const std::filesystem::path folder = Application::Settings().contentFolder / "atlases";
    std::set<std::filesystem::path> lists;
    // A folder that cannot be opened gives no entries, which the check for empty `lists` then
    // reports.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        // A page is named after its atlas, which is how a lost list is noticed.
        if (entry.path().extension() == ".sprites" || entry.path().extension() == ".page") {
            // The name is cut at its first dot, so a page called a.0.page also leads to a.sprites,
            // and the set drops repeats.
            const std::string name = entry.path().filename();
            lists.insert(folder / (name.substr(0, name.find('.')) + ".sprites"));
        }
    }
    if (lists.empty()) {
        throw std::runtime_error("The game's content is missing: there are no atlases in " + folder.string());
    }
    for (const auto& list : lists) {
        ReadList(list);
    }
}

const SpriteCatalogue& SpriteCatalogue::Get()
{
    return Context::Get<SpriteCatalogue>();
}

const SpriteRecord* SpriteCatalogue::Find(std::string_view key) const
{
    const auto found = _sprites.find(key);
    return found != _sprites.end() ? &found->second : nullptr;
}

void SpriteCatalogue::ReadList(const std::filesystem::path& file)
{
    // Added before any line is read, as `ReadSprite` points each sprite at the last atlas.
    _atlases.emplace_back(file.stem().string());
    const std::optional<std::string> lines = Seal::Open(Files::Read(file));
    if (!lines) {
        throw std::runtime_error("The game's content is damaged: " + file.string());
    }
    std::istringstream stream(*lines);
    int number = 1;
    for (std::string text; std::getline(stream, text); ++number) {
        std::istringstream line(text);
        std::string kind;
        line >> kind;
        // A sprite on the first line would get the last page of the list before, or find no page
        // at all.
        const bool isSound = (kind == "sprite" && number > 1 && ReadSprite(line))
                             || (kind == "page" && ReadPage(line, Texture::Kind::Atlas, file.parent_path()))
                             || (kind == "backdrop" && ReadPage(line, Texture::Kind::Backdrop, file.parent_path()));
        if (!isSound) {
            throw std::runtime_error(fmt::format("The game's content is damaged: {}, line {}", file.string(), number));
        }
    }
}

bool SpriteCatalogue::ReadPage(std::istream& line, Texture::Kind kind, const std::filesystem::path& folder)
{
    Texture& page = _pages.emplace_back(Texture{.kind = kind});
    std::string name;
    line >> name >> page.width >> page.height;
    page.file = folder / name;
    if (line && !std::filesystem::is_regular_file(page.file)) {
        throw std::runtime_error("The game's content is missing: " + page.file.string());
    }
    // Noted before the family is read, since a line without one sets the stream's fail bit.
    const bool isComplete = !line.fail();
    line >> page.family;
    return isComplete && std::min(page.width, page.height) > 0 && std::max(page.width, page.height) <= MAX_PAGE_SIZE;
}

bool SpriteCatalogue::ReadSprite(std::istream& line)
{
    // A deque does not move its elements when it grows at the end, so these pointers stay good as
    // more pages and atlases follow.
    SpriteRecord sprite{.atlas = &_atlases.back(), .page = &_pages.back()};
    std::string name;
    Vector2 keptCorner;
    Vector2 keptSize;
    Vector2 pageCorner;
    line >> name >> sprite.size >> sprite.pivot;
    line >> sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom;
    line >> sprite.pixelsPerUnit >> sprite.isHollow >> keptCorner >> keptSize >> pageCorner;
    if (!line || std::min({sprite.size.x, sprite.size.y, sprite.pixelsPerUnit}) <= 0) {
        return false;
    }

    const auto inSprite = [&sprite](float x, float y) { return Vector2(x, sprite.size.y - y) / sprite.size; };
    // In a sprite of 100 by 50, a kept part of 60 by 30 at (10, 5) runs from (0.1, 0.3) to (0.7,
    // 0.9).
    sprite.kept = {inSprite(keptCorner.x, keptCorner.y + keptSize.y),
                   inSprite(keptCorner.x + keptSize.x, keptCorner.y)};
    const Vector2 pageSize(sprite.page->width, sprite.page->height);
    // Where the sprite's lower left would lie if its margins were stored. With the part above at
    // (200, 300) on a page of 1000 by 1000, the origin is (0.19, 0.345) and the scale (0.1,
    // -0.05), which takes its upper left (0.1, 0.9) to (0.2, 0.3).
    sprite.pageOrigin = (pageCorner - keptCorner + Vector2(0, sprite.size.y)) / pageSize;
    sprite.pageScale = Vector2(sprite.size.x, -sprite.size.y) / pageSize;

    sprite.key = sprite.atlas->Name() + "/" + name;
    // A key that is already there is not added, and counts as damage.
    return _sprites.emplace(sprite.key, sprite).second;
}

} // namespace Engine
