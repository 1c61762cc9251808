// Reads a UTF-8 text with tags into the letters that it shows.
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct Letter {
    // Stands in for an inline sprite.
    static constexpr char32_t PICTURE = U'\uFFFC';

    char32_t character = 0;
    std::size_t spriteIndex = 0;
    bool isBold = false;
    // Without one, the text's own.
    std::optional<Color> color;
};

std::vector<Letter> ParseRichText(std::string_view text);

} // namespace Engine
