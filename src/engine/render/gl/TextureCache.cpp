/*
 * Maps each texture to the GL object that holds its texels, and fills that object when the texture
 * is first bound or comes back after losing its memory. Bind first looks for memory of the same
 * family that the picture does not use, and allocates only when there is none. The keys are
 * addresses that are read again later, so a texture must stay alive and in place as long as the
 * cache.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/render/sprites/PageFile.h"
#include "engine/render/sprites/Texture.h"

namespace Engine {
namespace {

// A page goes up a few rows at a time, so that it is never in memory twice.
constexpr int BAND_ROWS = 32;

bool CanShareMemory(const Texture& a, const Texture& b)
{
    // Storage cannot change its size once allocated, so both sides must match. A texture without a
    // family shares with none.
    return !a.family.empty() && a.family == b.family && a.width == b.width && a.height == b.height;
}

void UploadPage(const Texture& page)
{
    PageFile file(page.file);
    const auto width = static_cast<std::size_t>(page.width);
    std::vector<std::uint32_t> band(width * BAND_ROWS);
    for (int top = 0; top < page.height; top += BAND_ROWS) {
        // The last band may be shorter: a page of 100 rows goes up as 32, 32, 32 and 4.
        const int rows = std::min(BAND_ROWS, page.height - top);
        for (int row = 0; row < rows; ++row) {
            file.ReadRow(std::span(band).subspan(row * width, width));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, page.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

void Allocate(const Texture& texture)
{
    const GLenum format = texture.kind == Texture::Kind::DistanceField ? GL_R8 : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, 1, format, texture.width, texture.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Upload(const Texture& texture)
{
    if (texture.kind == Texture::Kind::DistanceField) {
        // Rows of single bytes need not fill a multiple of four, which GL expects by default: at a
        // width of 3 it would skip a byte after each row. Pages have four bytes to a texel, so the
        // setting can stay for them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, GL_RED, GL_UNSIGNED_BYTE,
                        texture.texels.data());
    } else if (!texture.file.empty()) {
        UploadPage(texture);
    }
}

} // namespace

void TextureCache::Bind(const Texture& texture, std::span<const Batch> picture)
{
    // Asked before any takeover, because afterwards the texture has an entry although its texels
    // are still those of another. Such a texture is uploaded but not allocated.
    const bool isHeld = _textures.contains(&texture);
    if (!isHeld) {
        TakeOverIdleMemory(texture, picture);
    }
    const auto [held, isNew] = _textures.try_emplace(&texture, glGenTextures, glDeleteTextures);
    glBindTexture(GL_TEXTURE_2D, held->second.Name());
    if (isNew) {
        Allocate(texture);
    }
    if (!isHeld) {
        Upload(texture);
    }
}

void TextureCache::TakeOverIdleMemory(const Texture& texture, std::span<const Batch> picture)
{
    const auto idle = std::ranges::find_if(_textures, [&](const auto& held) {
        // Without a picture, every texture that fits counts as idle.
        return CanShareMemory(*held.first, texture)
               && std::ranges::none_of(picture, [&](const Batch& batch) { return batch.key.texture == held.first; });
    });
    if (idle != _textures.end()) {
        // The object can be neither copied nor moved, so its map node is taken out and put back
        // under the new key.
        auto memory = _textures.extract(idle);
        memory.key() = &texture;
        _textures.insert(std::move(memory));
    }
}

bool TextureCache::HasMemoryFor(const Texture& texture) const
{
    return std::ranges::any_of(
        _textures, [&](const auto& held) { return held.first == &texture || CanShareMemory(*held.first, texture); });
}

std::size_t TextureCache::Bytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, object] : _textures) {
        // Must agree with the formats in Allocate: a field of 3 by 3 takes 9 bytes, a page of that
        // size 36.
        const std::size_t texelSize = texture->kind == Texture::Kind::DistanceField ? 1 : 4;
        bytes += texelSize * texture->width * texture->height;
    }
    return bytes;
}

} // namespace Engine
