// A text with its look: what a label and a text in the world have in common. It is laid out when it is first measured
// or drawn, and again only after the text, the style or the box has changed.
#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class DrawList;
struct TextLayout;

class TextBlock {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    TextStyle style;
    TextOutline outline;
    // What <sprite=0>, <sprite=1> and so on show: each is one em wide and tall, and is not tinted.
    std::vector<Sprite> inlineSprites;

protected:
    TextBlock(std::string_view text, float size);
    ~TextBlock();

    const TextLayout& LayoutFor(Vector2 boxSize) const;
    void DrawText(DrawList& list, const Rect& box, Color color) const;

private:
    struct Cache;

    std::string _text;
    mutable std::unique_ptr<Cache> _cache;
};

} // namespace Engine
