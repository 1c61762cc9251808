/*
 * Passes text and size to the text block, and draws with its own color.
 */
#include "engine/text/TextRenderer.h"

namespace Engine {

TextRenderer::TextRenderer(std::string_view text, float size, int order) : TextBlock(text, size)
{
    sortingOrder = order;
}

void TextRenderer::Draw(DrawList& list)
{
    DrawText(list, {}, color);
}

} // namespace Engine
