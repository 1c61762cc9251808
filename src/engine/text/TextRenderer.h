// A text in the world, such as a damage number or the count on a die. It is aligned about its object's origin, and
// neither wraps nor shrinks.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace Engine {

class TextRenderer final : public Renderer, public TextBlock {
public:
    // The size is in world units.
    explicit TextRenderer(std::string_view text = {}, float size = 0.5F, int order = 0);

    Color color = Colors::WHITE;

    void Draw(DrawList& list) override;
};

} // namespace Engine
