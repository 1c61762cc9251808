#include "engine/render/gl/TextureCache.h"

#include "engine/render/sprites/PageFile.h"
#include "engine/render/sprites/Texture.h"

namespace Engine {
namespace {

// A page goes up a few rows at a time, so that it is never in memory twice.
constexpr int BAND_ROWS = 32;

bool IsBackdrop(const Texture* texture)
{
    return texture != nullptr && texture->kind == Texture::Kind::Backdrop;
}

void UploadPage(const Texture& page)
{
    PageFile file(page.file);
    const auto width = static_cast<std::size_t>(page.width);
    std::vector<std::uint32_t> band(width * BAND_ROWS);
    for (int top = 0; top < page.height; top += BAND_ROWS) {
        const int rows = std::min(BAND_ROWS, page.height - top);
        for (int row = 0; row < rows; ++row) {
            file.ReadRow(std::span(band).subspan(row * width, width));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, page.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

void Upload(const Texture& texture)
{
    const bool isField = texture.kind == Texture::Kind::DistanceField;
    glTexStorage2D(GL_TEXTURE_2D, 1, isField ? GL_R8 : GL_RGBA8, texture.width, texture.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (isField) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, GL_RED, GL_UNSIGNED_BYTE,
                        texture.texels.data());
    } else if (!texture.file.empty()) {
        UploadPage(texture);
    }
}

} // namespace

void TextureCache::MakeRoomFor(std::span<const Batch> batches)
{
    const auto textureOf = [](const Batch& batch) { return batch.key.texture; };
    const auto isNewBackdrop = [this](const Texture* texture) { return IsBackdrop(texture) && !Holds(*texture); };
    if (std::ranges::none_of(batches, isNewBackdrop, textureOf)) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    std::erase_if(_textures, [&](const auto& held) {
        return IsBackdrop(held.first) && std::ranges::find(batches, held.first, textureOf) == batches.end();
    });
}

void TextureCache::Bind(const Texture& texture)
{
    const auto [held, isNew] = _textures.try_emplace(&texture, glGenTextures, glDeleteTextures);
    glBindTexture(GL_TEXTURE_2D, held->second.Name());
    if (isNew) {
        Upload(texture);
    }
}

std::size_t TextureCache::Bytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, object] : _textures) {
        const std::size_t texelSize = texture->kind == Texture::Kind::DistanceField ? 1 : 4;
        bytes += texelSize * texture->width * texture->height;
    }
    return bytes;
}

} // namespace Engine
