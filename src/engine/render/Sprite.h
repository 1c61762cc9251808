// A picture from the baked atlases, under a key such as "menu/icon-coin". It is a cheap value that may be empty, and
// is good for as long as the application runs. Its measures are known whether or not anything is drawn.
#pragma once

#include "engine/math/Rect.h"

#include <string>
#include <string_view>

namespace Engine {

struct SpriteRecord;

// The frame of a nine-slice, in pixels.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

class Sprite final {
public:
    Sprite() = default;
    // Throws when there is no such sprite.
    explicit Sprite(std::string_view key);
    static bool Exists(std::string_view key);

    explicit operator bool() const { return _record != nullptr; }
    bool operator==(const Sprite&) const = default;

    // An empty sprite has an empty key and no size.
    const std::string& Key() const;
    // In pixels.
    Vector2 Size() const;
    // From (0, 0) at the lower left to (1, 1) at the upper right.
    Vector2 Pivot() const;
    Border SliceBorder() const;
    bool IsSliced() const { return SliceBorder() != Border{}; }
    float PixelsPerUnit() const;
    // In world units, with the pivot at the origin.
    Rect Bounds() const;

    // Where its texels lie, for the draw list.
    const SpriteRecord& Record() const;

private:
    const SpriteRecord* _record = nullptr;
};

} // namespace Engine
