/*
 * Looks a sprite up in the catalogue when it is made, and from then on reads its measures through
 * the record found. The getters go through Record, which puts a default record in place of a
 * missing one, so an empty sprite needs no test in them.
 */
#include "engine/render/Sprite.h"

#include "engine/render/sprites/SpriteCatalogue.h"

#include <stdexcept>

namespace Engine {

Sprite::Sprite(std::string_view key) : _record(SpriteCatalogue::Get().Find(key))
{
    if (_record == nullptr) {
        throw std::runtime_error("There is no sprite \"" + std::string(key) + "\"");
    }
}

bool Sprite::Exists(std::string_view key)
{
    return SpriteCatalogue::Get().Find(key) != nullptr;
}

const std::string& Sprite::Key() const
{
    return Record().key;
}

Vector2 Sprite::Size() const
{
    return Record().size;
}

Vector2 Sprite::Pivot() const
{
    return Record().pivot;
}

Border Sprite::SliceBorder() const
{
    return Record().border;
}

float Sprite::PixelsPerUnit() const
{
    return Record().pixelsPerUnit;
}

Rect Sprite::Bounds() const
{
    const Vector2 size = Size() / PixelsPerUnit();
    // For each axis, 200 pixels at 100 per unit with a pivot of 0.25 give a size of 2, from -0.5
    // to 1.5.
    return {-Pivot() * size, (1.0F - Pivot()) * size};
}

const SpriteRecord& Sprite::Record() const
{
    // Static because callers get references to it, and Key returns one to its string.
    static const SpriteRecord none;
    return _record != nullptr ? *_record : none;
}

} // namespace Engine
