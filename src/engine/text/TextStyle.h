// How a text is set. A text may carry <b>...</b>, <color=#RRGGBB>...</color> (or #RRGGBBAA) and <sprite=N>; whatever
// else stands in angle brackets is shown as it is.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

struct TextStyle {
    // The height of the font's em, in the units of whatever shows the text. Capitals are about 0.73 of it.
    float size = 44;
    // Where the text sits in its box, as an `Anchor`. Vertically it is the capitals that are aligned.
    Vector2 alignment{0.5F, 0.5F};
    // Breaks lines at spaces to stay within the box. A line break in the text always counts.
    bool wraps = false;
    // A text that is too large for its box shrinks to fit, but to no less than this share of `size`; 1 never shrinks.
    float minScale = 0.6F;
    // From one baseline to the next, in ems.
    float lineSpacing = 1.2F;

    bool operator==(const TextStyle&) const = default;
};

// The rim round the letters, and the copy of it that lies a little lower. Both are in ems; the width stays below 0.14.
struct TextOutline {
    Color color = Color::Hex(0x2A1E45);
    float width = 0.11F;
    float drop = 0.07F;

    // For plain text on light panels.
    static constexpr TextOutline None() { return {Colors::CLEAR, 0, 0}; }
};

} // namespace Engine
